/*
 * Checks which addresses may be opened and how DesktopDevice hands one to an external program. A
 * small shell script takes the opener's place and records its arguments, so a real process is
 * launched but no browser.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "TempDir.h"
#include "engine/Log.h"
#include "platform/Device.h"
#include "platform/ScriptedHttpClient.h"
#include "platform/native/DesktopDevice.h"

namespace tf {
namespace {

TEST(Device, OnlyPlainWebAddressesAreAccepted) {
    // The scheme may be in either case, but a host must follow it, and a space or line break
    // rejects the whole address.
    const std::pair<const char*, bool> cases[] = {
        {"https://example.test/store?id=1", true},
        {"HTTP://example.test", true},
        {"http://", false},
        {"https:///path", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"https://example.test/a b", false},
        {"https://example.test/\n--new-window", false},
        {"", false},
    };
    for (auto [url, ok] : cases) EXPECT_EQ(Device::IsWebAddress(url), ok) << url;
    EXPECT_FALSE(Device::IsWebAddress("https://example.test/" + std::string(3000, 'a')));
}

TEST(DesktopDevice, StartsTheOpenerWithTheAddressAsItsOnlyArgument) {
    testing_support::TempDir dir;
    const std::string out = dir.File("args");
    const std::string opener = dir.File("fake-open");
    {
        std::ofstream script(opener);
        // The script writes to a temporary name and then renames it, so once the output file
        // exists its content is complete and the polling loop below cannot read half of it.
        script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << out << ".tmp' && mv '" << out << ".tmp' '" << out
               << "'\n";
    }
    chmod(opener.c_str(), 0755);
    ScriptedHttpClient http;
    Log log;
    log.SetQuiet(true);
    DesktopDevice device(http, log, opener);

    // Shell characters in the address must arrive unchanged, which shows that no shell expands
    // them on the way.
    const std::string url = "https://example.test/p?a=1&b=$(touch%20x);rm";
    ASSERT_TRUE(device.OpenUrl(url));
    for (int i = 0; i < 500 && !std::filesystem::exists(out); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(testing_support::ReadFile(out), "1\n" + url + "\n");

    EXPECT_FALSE(device.OpenUrl("file:///etc/passwd"));
    DesktopDevice missing(http, log, dir.File("no-such-program"));
    EXPECT_FALSE(missing.OpenUrl(url));

    http.reachable = false;
    EXPECT_FALSE(device.InternetReachable());
    device.SetTargetFrameRate(30);
    EXPECT_EQ(device.TargetFrameRate(), 30);
}

}  // namespace
}  // namespace tf
