#pragma once
// The write holds of a save service: while any hold is open a due write is only remembered, and
// the end of the last hold tells the service to make it, once, with everything changed meanwhile.

namespace Tintora::Core {

class SaveWriteHolds {
public:
    void Hold() { ++_holds; }
    // Ends one hold; true when it was the last and a write fell due meanwhile (that write is now
    // the caller's to make). A release without a hold is refused: false.
    bool Release();
    // True while held, remembering the write that fell due.
    bool DeferWrite();
    bool IsHeld() const { return _holds > 0; }

private:
    int _holds = 0;
    bool _writeDue = false;
};

}  // namespace Tintora::Core
