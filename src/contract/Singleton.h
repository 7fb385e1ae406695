#pragma once

#include <new>
#include <utility>

/// Holds the process-wide instance of T, which may or may not derive from this class.
template <class T>
class Singleton {
public:
    /// Creates the instance on first use. Main thread only.
    static T* GetInstance() {
        if (!instance_) instance_ = new (std::nothrow) T();
        return instance_;
    }

    /// The next use creates a fresh instance. Without this call, one lasts as long as the process.
    static void DestroyInstance() { delete std::exchange(instance_, nullptr); }

protected:
    /// For the destructor of an instance that somebody else has taken over and deletes.
    static void ForgetInstance() { instance_ = nullptr; }

private:
    static inline T* instance_ = nullptr;
};
