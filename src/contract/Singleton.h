#pragma once

#include <new>

/// Holds the process-wide instance of T, which may or may not derive from this class.
template <class T>
class Singleton {
public:
    /// Creates the instance on first use; it is never destroyed. Main thread only.
    static T* GetInstance() {
        if (!instance_) instance_ = new (std::nothrow) T();
        return instance_;
    }

private:
    static inline T* instance_ = nullptr;
};
