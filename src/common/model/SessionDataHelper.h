#pragma once

#include "common/model/SessionData.h"

namespace core {
class ICore;
}

namespace common {

struct BindingsInfo;

class IDataWriter {
public:
    virtual ~IDataWriter() = default;
    virtual bool setAppInfo(const AppInfo& info) = 0;
    virtual bool setSessionInfo(const SessionInfo& info) = 0;
    virtual bool setBindingsInfo(const BindingsInfo& info) = 0;
};

class IDataReader {
public:
    virtual ~IDataReader() = default;
    virtual bool getAppInfo(AppInfo& info) const = 0;
    virtual bool getSessionInfo(SessionInfo& info) const = 0;
    virtual bool getBindingsInfo(BindingsInfo& info) const = 0;
};

/// Copies the three entries that apps write out of the model and back in. Writing needs `init`.
class SessionDataHelper : public IDataWriter, public IDataReader {
public:
    /// False without a core.
    bool init(core::ICore* core);

    bool setAppInfo(const AppInfo& info) override;
    bool setSessionInfo(const SessionInfo& info) override;
    bool setBindingsInfo(const BindingsInfo& info) override;

    bool getAppInfo(AppInfo& info) const override;
    bool getSessionInfo(SessionInfo& info) const override;
    bool getBindingsInfo(BindingsInfo& info) const override;

private:
    core::ICore* core_ = nullptr;
};

}  // namespace common
