/*
 * Builds the arena's ranking window in a routine that spans several frames. OpenRanking starts
 * SetupRanking, which shows the loading window, waits for a web answer, lets Today turn it into a
 * local date and hands day and month to Fill. Fill reads the month's competitors, resets the
 * player's stored points where the day asks for it, ranks everyone together and writes the labels.
 * The window is shown only after that.
 */
#include "modes/ArenaRanking.h"

#include <algorithm>

#include "engine/Members.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Widgets.h"
#include "engine/World.h"
#include "menukit/MenuHost.h"
#include "modes/GameModes.h"
#include "modes/RankingTable.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/HttpClient.h"
#include "platform/PreferenceStore.h"
#include "platform/Services.h"
#include "profile/SaveKeys.h"

namespace tf {
namespace {

void Show(SceneObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

// Text is escaped only for a label that reads rich text and is not marked typed, so markup
// characters in a player's name appear as characters.
void SetLabel(Label* l, const std::string& typed, Color color) {
    if (!l) return;
    l->text = l->richText && !l->typed ? EscapeRichText(typed) : typed;
    l->color = color;
}

}  // namespace

void ArenaRanking::RegisterMembers(MemberRegistry& m) {
    m.Field("rankingDateUrl", &rankingDateUrl);
    m.Field("windowRanking", &windowRanking);
    m.Field("rankingValueTxt", &rankingValueTxt);
    m.Field("rankingNameTxt", &rankingNameTxt);
    m.Field("rankingValueHero", &rankingValueHero);
    m.Field("rankingNameHero", &rankingNameHero);
    m.Field("rankingValue", &rankingValue);
    m.Field("rankingName", &rankingName);
    m.Field("rankingValueTemp", &rankingValueTemp);
    m.Field("rankingNameTemp", &rankingNameTemp);
    m.Operation("OpenRanking", [this] { OpenRanking(); });
    m.Operation("CloseRanking", [this] { CloseRanking(); });
}

void ArenaRanking::OpenRanking() {
    ClickSound();
    // Tested before RefuseWhileBusy, which would also refuse while the loading window is up but
    // would log a level set-up as the reason. A second routine would refill the same lists.
    if (setupRoutine.IsRunning()) {
        world().log.Info("OpenRanking ignored: the table is being set up");
        return;
    }
    if (GameModes* modes = menu.Part<GameModes>(); modes && modes->RefuseWhileBusy("OpenRanking")) return;
    if (!services().device || !services().device->InternetReachable()) {
        world().log.Info("OpenRanking refused: no internet connection");
        OpenWindow(menu.windowNoInternet);
        return;
    }
    setupRoutine = StartRoutine(SetupRanking());
}

void ArenaRanking::CloseRanking() {
    ClickSound();
    InstSound(menu.windowCloseSnd);
    Show(windowRanking, false);
}

// The tests run from no request to an unreadable date, and the result is read only once the
// request is done. A readable date returns at once; every other case leaves its reason in why and
// falls through to the game's clock.
DateTime ArenaRanking::Today(const HttpRequest* request) {
    const Clock* clock = services().clock;
    std::string why;
    if (!request) {
        why = "no request could be made";
    } else if (!request->Done()) {
        why = "the request took longer than " + std::to_string(static_cast<int>(kRequestSeconds)) + " s";
    } else if (!request->Result().hasHeader) {
        const HttpResult& r = request->Result();
        why = r.status == 0 ? "no answer (" + r.error + ")" : "the answer has no date";
    } else if (auto universal = DateTime::ParseHttpDate(request->Result().headerValue)) {
        // The conversion can change the month and so the resource that is read: 22:30 universal
        // time on the 31st is already the 1st at three hours ahead.
        return clock ? clock->ToLocal(*universal) : *universal;
    } else {
        why = "the date \"" + request->Result().headerValue + "\" cannot be read";
    }
    world().log.Info("Ranking: " + why + "; the game's own clock gives the day");
    return clock ? clock->Now() : DateTime();
}

Routine ArenaRanking::SetupRanking() {
    InstSound(menu.windowOpenSnd);
    Show(menu.windowLoading, true);

    std::unique_ptr<HttpRequest> request;
    if (HttpClient* http = services().http) request = http->Start(rankingDateUrl, "date");
    const double started = world().time.realtimeSinceStartup();
    // Polled once a frame, so the game keeps running meanwhile. After kRequestSeconds the loop
    // gives up, and Today finds the request not done.
    while (request && !request->Poll(0)) {
        if (world().time.realtimeSinceStartup() - started >= kRequestSeconds) break;
        co_await NextFrame();
    }
    const DateTime today = Today(request.get());
    // Today reads through the raw pointer, so the request is released only afterwards, finished or
    // not.
    request.reset();

    // Filled before the window is shown, so rows of an earlier opening are not seen.
    Fill(today.Day(), today.Month());
    // A plain show: the backdrop dims at once, as an opened window's does by its end.
    if (Picture* dim = windowRanking ? windowRanking->GetComponent<Picture>() : nullptr)
        dim->color = Color::Black(menu.OpenWindowColor);
    Show(windowRanking, true);
    Show(menu.windowLoading, false);
}

void ArenaRanking::Fill(int day, int month) {
    PreferenceStore& prefs = Prefs();
    // Fill appends to these lists, and the last call left its unranked candidates in them.
    rankingValue.clear();
    rankingName.clear();
    rankingValueTemp.clear();
    rankingNameTemp.clear();
    data_string.clear();

    const std::string resource = "Ranking/Month_" + std::to_string(month);
    const std::shared_ptr<const TextAsset> txt = world().resources.LoadText(resource);
    content = txt ? txt->text : std::string();
    if (!txt || content.empty()) {
        world().log.Info("Ranking: " + resource + " cannot be read; the table shows the player alone");
    } else {
        MonthDay entries = ReadMonthDay(content, day, resource);
        for (const std::string& p : entries.problems) world().log.Info("Ranking: " + p + "; the line is skipped");
        rankingName = std::move(entries.names);
        rankingValue = std::move(entries.points);
        // A reset day: the first view resets the points; the next day that is none re-arms it.
        if (!entries.resetValue) {
            // With reset rows on days 1 and 2, the first view on day 1 finds the flag 0, sets it
            // to 1 and clears the points. Day 2 finds 1 and keeps points won since. A view on day
            // 3 sets the flag back to 0. An unreadable row changes neither value.
            world().log.Info("Ranking: the reset row of " + resource + " cannot be read; no reset today");
        } else if (*entries.resetValue != 1) {
            Write(prefs, SaveKeys::isUpdateRanking, 0);
        } else if (Read(prefs, SaveKeys::isUpdateRanking) == 0) {
            Write(prefs, SaveKeys::isUpdateRanking, 1);
            Write(prefs, SaveKeys::ArenaPoints, 0);
        }
        for (std::size_t start = 0; start < content.size();) {
            // A missing last line break makes find return npos, which min cuts to the text's
            // length. "a\nb" and "a\nb\n" both give two lines.
            const std::size_t end = std::min(content.find('\n', start), content.size());
            data_string.push_back(content.substr(start, end - start));
            start = end + 1;
        }
    }

    // Read after the reset above, so a reset day shows 0 at once.
    const int points = Read(prefs, SaveKeys::ArenaPoints);
    const std::string name = Read(prefs, SaveKeys::PlayerName);
    SetLabel(rankingValueHero, std::to_string(points), playerRowColor);
    SetLabel(rankingNameHero, name, playerRowColor);
    // The player goes in last, which fixes the index that tells this row from a competitor of the
    // same name.
    rankingName.push_back(name);
    rankingValue.push_back(points);
    const int player = static_cast<int>(rankingName.size()) - 1;

    const std::vector<RankedEntry> table = RankCandidates(rankingName, rankingValue, kRows);
    for (const RankedEntry& e : table) {
        rankingValueTemp.push_back(e.points);
        rankingNameTemp.push_back(e.name);
    }
    // The candidates left over, as the selection leaves them.
    std::vector<bool> taken(rankingName.size(), false);
    // The candidate numbers index the lists as they were ranked, so the lists are split only after
    // all chosen entries are marked.
    for (const RankedEntry& e : table) taken[static_cast<std::size_t>(e.candidate)] = true;
    std::vector<std::string> leftNames;
    std::vector<int> leftPoints;
    for (std::size_t i = 0; i < taken.size(); ++i)
        if (!taken[i]) {
            leftNames.push_back(rankingName[i]);
            leftPoints.push_back(rankingValue[i]);
        }
    rankingName = std::move(leftNames);
    rankingValue = std::move(leftPoints);

    // Runs to the longer of the two label lists; rows beyond the table get empty text, which wipes
    // what an earlier, fuller table left.
    for (std::size_t j = 0; j < rankingValueTxt.size() || j < rankingNameTxt.size(); ++j) {
        const bool filled = j < table.size();
        const Color c = filled && table[j].candidate == player ? playerRowColor : rowColor;
        Label* value = j < rankingValueTxt.size() ? rankingValueTxt[j] : nullptr;
        Label* nameLabel = j < rankingNameTxt.size() ? rankingNameTxt[j] : nullptr;
        SetLabel(value, filled ? std::to_string(table[j].points) : std::string(), c);
        SetLabel(nameLabel, filled ? table[j].name : std::string(), c);
    }
}

}  // namespace tf
