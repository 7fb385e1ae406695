/*
 * Watches through inotify each folder that holds an entry when the call begins, runs the work,
 * then turns the queued events into full paths.
 */
#include "bench/OpenedFiles.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <map>

namespace bench {

std::set<std::string> filesOpenedBy(const std::function<void()>& work, const std::string& folder) {
    std::set<std::filesystem::path> folders;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        folders.insert(entry.path().parent_path());
    // Non-blocking, so that the reading below ends once the queue is empty.
    const int watcher = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    std::map<int, std::filesystem::path> watched;
    // An event names its watch by number and its file without a folder; this map joins the two
    // again.
    for (const auto& path : folders) watched[inotify_add_watch(watcher, path.c_str(), IN_OPEN)] = path;

    work();

    std::set<std::string> files;
    alignas(inotify_event) char events[4096];
    for (ssize_t size = 0; (size = read(watcher, events, sizeof events)) > 0;) {
        for (const char* next = events; next < events + size;) {
            const auto& event = *reinterpret_cast<const inotify_event*>(next);
            if (event.len > 0 && !(event.mask & IN_ISDIR)) files.insert(watched[event.wd] / event.name);
            // The name's padded length varies, so each event tells where the next begins.
            next += sizeof event + event.len;
        }
    }
    close(watcher);
    return files;
}

}  // namespace bench
