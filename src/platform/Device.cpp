/*
 * Decides by its text alone whether an address may be opened, and lets the test device record only
 * those that pass.
 */
#include "platform/Device.h"

#include <cctype>

namespace tf {

bool Device::IsWebAddress(const std::string& url) {
    if (url.size() > 2048) return false;
    std::string lower;
    for (char c : url.substr(0, 8)) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    size_t hostStart;
    if (lower.rfind("https://", 0) == 0)
        hostStart = 8;
    else if (lower.rfind("http://", 0) == 0)
        hostStart = 7;
    else
        return false;
    // The bytes are read as unsigned, so those from 0x80 up (raw UTF-8 letters) pass.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    // A host must follow the scheme.
    return hostStart < url.size() && url[hostStart] != '/' && url[hostStart] != '?' && url[hostStart] != '#';
}

bool FakeDevice::OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) return false;
    openedUrls.push_back(url);
    return true;
}

}  // namespace tf
