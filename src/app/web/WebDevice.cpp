/*
 * Hands the game's device requests to the page's script or the HTTP client, and logs a link that
 * was refused or did not open.
 */
#include "app/web/WebDevice.h"

#include "engine/Log.h"
#include "platform/HttpClient.h"

extern "C" {
int tf_device_open_url(const char* url);
void tf_device_keep_awake(int on);
}

namespace tf {

void WebDevice::SetNeverSleep(bool never) {
    if (never && !neverSleep) tf_device_keep_awake(1);
    neverSleep = never;
}

bool WebDevice::OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) {
        // The refused text can have any length, so only its first 200 bytes reach the log.
        log.Warning("Device: refused to open \"" + url.substr(0, 200) + "\": not an http or https address");
        return false;
    }
    if (tf_device_open_url(url.c_str())) return true;
    log.Warning("Device: the browser did not open " + url + " (a pop-up blocker?)");
    return false;
}

bool WebDevice::InternetReachable() { return http.Reachable(); }

}  // namespace tf
