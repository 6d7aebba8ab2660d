#pragma once
// What every service offers: its load step and whether loading has finished. Any service can
// ask another for its loaded flag through this interface.

namespace Tintora::Core {

class IService {
public:
    virtual ~IService() = default;
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
};

}  // namespace Tintora::Core
