#pragma once
// Log lines of the library's campaign stores, in the library's form: "[TNSDK] ", the level in
// brackets, then the text.

#include <string_view>

namespace Tintora::TintoraDL::StoreLog {

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);

}  // namespace Tintora::TintoraDL::StoreLog
