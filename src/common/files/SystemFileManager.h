#pragma once

#include <string>
#include <string_view>

#include "contract/Singleton.h"

namespace common {

/// The three roots under which every app has its folders (downloads, the brand's files, the files of
/// all brands), and the "System" folder of each.
class ISystemFileManager {
public:
    static ISystemFileManager* instance();

    virtual ~ISystemFileManager() = default;

    virtual std::string getRootWritablePath() const = 0;
    virtual std::string getRootBrandedPath() const = 0;
    virtual std::string getRootCommonPath() const = 0;
    virtual std::string getSystemWritablePath() const = 0;
    virtual std::string getSystemBrandPath() const = 0;
    virtual std::string getSystemCommonPath() const = 0;

    /// The file's path in the writable, else the brand's, else the common system folder; or "".
    virtual std::string findSystemFile(std::string_view name) const = 0;
    /// The same for a file that must exist: a missing one writes an assertion line.
    virtual std::string getSystemFile(std::string_view name) const = 0;
};

class SystemFileManager : public ISystemFileManager, public Singleton<SystemFileManager> {
public:
    struct PathesInfo {
        std::string writable;
        std::string brand;
        std::string common;
    };

    std::string getRootWritablePath() const override { return roots().writable; }
    std::string getRootBrandedPath() const override { return roots().brand; }
    std::string getRootCommonPath() const override { return roots().common; }
    std::string getSystemWritablePath() const override { return systemFolders().writable; }
    std::string getSystemBrandPath() const override { return systemFolders().brand; }
    std::string getSystemCommonPath() const override { return systemFolders().common; }

    std::string findSystemFile(std::string_view name) const override;
    std::string getSystemFile(std::string_view name) const override;

private:
    static PathesInfo roots();
    static PathesInfo systemFolders();
};

}  // namespace common
