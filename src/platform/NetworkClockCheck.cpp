/*
 * Fetches the date header once and hands it to the clock. Each Tick takes one step without
 * blocking: wait for a connection, start the request, poll it, then read the answer. The finished
 * flag ends the work for good, whatever the result.
 */
#include "platform/NetworkClockCheck.h"

#include "engine/Log.h"
#include "platform/HttpClient.h"

namespace tf {

NetworkClockCheck::NetworkClockCheck(NetworkAnchoredClock& c, HttpClient& h, Log& l, std::string u)
    : clock(c), http(h), log(l), url(std::move(u)) {}

NetworkClockCheck::~NetworkClockCheck() = default;

void NetworkClockCheck::Tick(double realSeconds) {
    if (finished) return;
    if (!request) {
        // Asked on each Tick until a request starts, so a clock that got its date elsewhere ends
        // the check.
        if (url.empty() || !clock.WantsNetworkTime()) {
            finished = true;
            return;
        }
        // Offline: the device anchor stands meanwhile.
        offlineWait -= realSeconds;
        if (offlineWait > 0) return;
        if (!http.Reachable()) {
            // Reachable() is asked again only after ten more seconds of Tick time.
            offlineWait = 10;
            return;
        }
        request = http.Start(url, "date");
        if (!request) {
            finished = true;
            return;
        }
    }
    if (!request->Poll(0)) return;
    // Set before the answer is judged: a failed request or an unreadable date is not tried again.
    finished = true;
    const HttpResult& r = request->Result();
    if (!r.ok || !r.hasHeader) {
        log.Info("Clock: no network date from " + url + " (" + (r.ok ? "no date header" : r.error) +
                 "); the clock stays on its device anchor");
        return;
    }
    const auto date = DateTime::ParseHttpDate(r.headerValue);
    if (!date) {
        log.Warning("Clock: the date header \"" + r.headerValue.substr(0, 80) + "\" from " + url +
                    " is not a date; the clock stays on its device anchor");
        return;
    }
    clock.AnchorOnNetwork(*date);
}

}  // namespace tf
