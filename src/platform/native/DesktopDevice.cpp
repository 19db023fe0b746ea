/*
 * Opens web addresses in an external program and answers whether the network is reachable by
 * asking the HTTP client. Each started program's process id is kept until a later OpenUrl, or the
 * destructor, collects its exit status.
 */
#include "platform/native/DesktopDevice.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>

#include "engine/Log.h"
#include "platform/HttpClient.h"

extern char** environ;

namespace tf {

DesktopDevice::DesktopDevice(HttpClient& h, Log& l, std::string o) : http(h), log(l), opener(std::move(o)) {}

DesktopDevice::~DesktopDevice() { ReapChildren(); }

bool DesktopDevice::OpenUrl(const std::string& url) {
    ReapChildren();
    if (!IsWebAddress(url)) {
        log.Warning("Device: refused to open \"" + url.substr(0, 200) + "\": not an http or https address");
        return false;
    }
    std::vector<char> program(opener.begin(), opener.end());
    program.push_back('\0');
    std::vector<char> address(url.begin(), url.end());
    address.push_back('\0');
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    // Returns the error number itself instead of setting errno. Success means only that the
    // program was started.
    const int rc = posix_spawnp(&pid, program.data(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        log.Warning("Device: cannot start " + opener + " to open " + url + ": " + std::strerror(rc));
        return false;
    }
    children.push_back(pid);
    return true;
}

bool DesktopDevice::InternetReachable() { return http.Reachable(); }

void DesktopDevice::ReapChildren() {
    std::erase_if(children, [](pid_t pid) {
        int status = 0;
        // Zero means still running, so the id stays; WNOHANG keeps this from waiting for the
        // opener.
        return waitpid(pid, &status, WNOHANG) != 0;
    });
}

}  // namespace tf
