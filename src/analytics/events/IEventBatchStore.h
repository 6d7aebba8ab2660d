#pragma once
// What an upload needs of the event store: swap the files' roles when the out-file is empty,
// read the whole out-file as one batch, and empty the out-file once the batch is done with.

#include <optional>
#include <string>
#include <vector>

namespace Tintora::TintoraDL {

class IEventBatchStore {
public:
    virtual ~IEventBatchStore() = default;
    // True when it swapped: the store is open and the out-file was empty.
    virtual bool Swap() = 0;
    // The out-file's event texts in file order; nothing after a read failure.
    virtual std::optional<std::vector<std::string>> Read() = 0;
    virtual void ClearOut() = 0;
};

}  // namespace Tintora::TintoraDL
