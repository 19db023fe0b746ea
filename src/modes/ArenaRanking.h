#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/RoutineHandle.h"
#include "menukit/MenuPart.h"
#include "platform/DateTime.h"

namespace tf {

class SceneObject;
class HttpRequest;
struct Label;

// The arena's monthly table: the eleven best of the month's competitors (assets/Ranking/
// Month_1 .. Month_12) and the player, on today's points. Today is the date of a web
// server's answer in local time, or, without a readable answer, the game's own local
// clock. The first view on a reset day sets the player's arena points to 0, once per run
// of reset days.
class ArenaRanking : public MenuPart {
public:
    using MenuPart::MenuPart;
    void RegisterMembers(MemberRegistry& m) override;

    void OpenRanking();
    void CloseRanking();
    // The table's set-up routine (OpenRanking starts it).
    Routine SetupRanking();

    static constexpr int kRows = 11;
    static constexpr double kRequestSeconds = 10;

    // The page whose "date" header gives today (content).
    std::string rankingDateUrl = "https://example.org/";
    Color playerRowColor{1.f, 0.84f, 0.3f, 1};
    Color rowColor{1.f, 1.f, 1.f, 1};

    SceneObject* windowRanking = nullptr;
    std::vector<Label*> rankingValueTxt, rankingNameTxt;
    Label* rankingValueHero = nullptr;
    Label* rankingNameHero = nullptr;
    std::vector<int> rankingValue, rankingValueTemp;
    std::vector<std::string> rankingName, rankingNameTemp;
    std::string content;                   // the month resource's text
    std::vector<std::string> data_string;  // its lines

private:
    // Today in local time: from the answer's "date" header, else the game's clock.
    DateTime Today(const HttpRequest* request);
    void Fill(int day, int month);
    RoutineHandle setupRoutine;
};

}  // namespace tf
