#pragma once
// The content editor as scenes of the game's developer mode (--editor): a start-up scene that
// keeps the editor's root object (the packager and ContentEditorService) and loads the service,
// the catalogue of source folders ("CatalogMobile", the run's main scene) with pack all and
// upload all, the progress and error popups of the runs, and the edit scene ("Edit") with the prepared
// picture, its figures and their warnings. Views are built of the game's UI blocks.

namespace Engine {
class Loop;
}

namespace Tintora::Tools::Editor {

// The FTP base address of the editor's uploads, with the login of TINTORA_FTP_USER and
// TINTORA_FTP_PASSWORD; unset, uploads fail with a message.
inline constexpr const char* FtpUrlVariable = "TINTORA_FTP_URL";

void RegisterEditorScenes(Engine::Loop& loop);

}  // namespace Tintora::Tools::Editor
