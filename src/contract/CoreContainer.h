// A process-wide place for one app's handle on the framework, for code that is handed no handle of its own.
#pragma once

namespace core {

class ICore;

/// Each `Owner` has a holder of its own, which keeps the handle that the owner last set. The owner clears it
/// when it goes.
template <class Owner>
class BasicCoreContainer {
public:
    /// Null while no owner is alive.
    static ICore* getCore() { return core_; }
    static void setCore(ICore* core) { core_ = core; }

private:
    static inline ICore* core_ = nullptr;
};

}  // namespace core
