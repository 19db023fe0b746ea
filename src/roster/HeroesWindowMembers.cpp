/*
 * Publishes the window's scene references, sprite names, selection state and actions under text
 * names in a member registry. Plain members are handed over by address, values that need
 * converting go through lambdas that build them from the current members at each call, and actions
 * are lambdas that forward to the method of the same name. The lambdas capture this and the
 * addresses point into the window, so none of them may be used once the window is gone. Names and
 * members are paired by hand: renaming a member in the class does not change the text it is
 * registered under.
 */
#include "roster/HeroesWindow.h"

#include "engine/Members.h"
#include "engine/SceneObject.h"

namespace tf {

// OpenHeroes is the menu's own member (the battle reaches it too); it calls this part.
void HeroesWindow::RegisterMembers(MemberRegistry& m) {
    // ---- roster and squad
    m.Field("windowHeroes", &windowHeroes);
    // The templates are reported by name in list order. A null entry becomes an empty text instead
    // of being skipped, so positions still agree with the list: {A, null, B} gives ["A", "", "B"].
    m.Computed("allHeroesInGame", MemberKind::list, [this] {
        MemberValue names = MemberValue::array();
        for (const SceneObject* t : allHeroesInGame) names.push_back(t ? t->name : std::string());
        return names;
    });
    m.Field("allHumanInGame", &allHumanInGame);
    m.Field("allDemonInGame", &allDemonInGame);
    m.Field("allUndeadInGame", &allUndeadInGame);
    m.Field("allNeutralInGame", &allNeutralInGame);
    // A shown frame in one of these four lists is what AddToSquad takes as proof that a roster
    // card is selected.
    m.Field("bordersHuman", &bordersHuman);
    m.Field("bordersDemon", &bordersDemon);
    m.Field("bordersUndead", &bordersUndead);
    m.Field("bordersNeutral", &bordersNeutral);
    // RemoveFromSquad looks up the frame at the selected slot number and refuses when it is not
    // shown, so this list must follow slot order.
    m.Field("bordersSquad", &bordersSquad);
    m.Field("focusListAll", &focusListAll);
    m.Field("focusListHuman", &focusListHuman);
    m.Field("focusListDemon", &focusListDemon);
    m.Field("focusListUndead", &focusListUndead);
    m.Field("focusListNeutral", &focusListNeutral);
    // The strip reads the seven lists from here to squadHeroType with one slot number. It passes
    // over a missing entry, so a short list leaves parts undrawn.
    m.Field("squadPerson", &squadPerson);
    m.Field("squadRareBack", &squadRareBack);
    m.Field("squadRare", &squadRare);
    m.Field("squadRareLvl", &squadRareLvl);
    m.Field("squadFractionBack", &squadFractionBack);
    m.Field("squadFraction", &squadFraction);
    m.Field("squadHeroType", &squadHeroType);
    m.Field("squadBonusSprite", &squadBonusSprite);
    // Shown for a squad that has heroes but not ten of one faction.
    m.Field("squadBonusNone", &squadBonusNone);
    // The background ClearSlot gives a slot, kept when the saved rarity text is not recognised.
    m.Field("rarityEmpty", &rarityEmpty);
    m.Field("rarityCommon", &rarityCommon);
    m.Field("rarityRare", &rarityRare);
    m.Field("rarityEpic", &rarityEpic);
    m.Field("rarityCommonLvl", &rarityCommonLvl);
    m.Field("rarityRareLvl", &rarityRareLvl);
    // Besides marking epic heroes, this is the badge sprite ClearSlot puts back.
    m.Field("rarityEpicLvl", &rarityEpicLvl);
    m.Field("fractionHuman", &fractionHuman);
    m.Field("fractionDemon", &fractionDemon);
    m.Field("fractionUndead", &fractionUndead);
    m.Field("fractionNeutral", &fractionNeutral);
    m.Field("backFractionHuman", &backFractionHuman);
    m.Field("backFractionDemon", &backFractionDemon);
    m.Field("backFractionUndead", &backFractionUndead);
    m.Field("backFractionNeutral", &backFractionNeutral);
    m.Field("typeHeroArcher", &typeHeroArcher);
    m.Field("typeHeroMelee", &typeHeroMelee);
    m.Field("typeHeroWizard", &typeHeroWizard);
    m.Field("tempHero", &tempHero);
    m.Field("statTempHero", &statTempHero);
    m.Field("addToSquad", &addToSquad);
    m.Field("removeFromSquad", &removeFromSquad);
    m.Field("noPlacesSquad", &noPlacesSquad);
    m.Field("tempHeroName", &tempHeroName);
    m.Field("tempHeroRareLvl", &tempHeroRareLvl);
    m.Field("windowTutorial", &windowTutorial);
    m.Field("tutorialTextFraction", &tutorialTextFraction);
    // RemoveFromSquad reads this as a squad slot, so its meaning depends on isSetBonusItem.
    m.Field("tempNumber", &tempNumber);
    // Null while no card is selected, which callers must expect. Otherwise it is the JSON of the
    // card's scene object with heroName added from the hero component.
    m.Computed("tempInformation", MemberKind::object, [this] {
        if (!tempInformation) return MemberValue(nullptr);
        MemberValue card = SceneObjectJson(&tempInformation->gameObject());
        card["heroName"] = tempInformation->heroName;
        return card;
    });
    // Tells the two kinds of selection apart: AddToSquad refuses while it is true, RemoveFromSquad
    // while it is false.
    m.Field("isSetBonusItem", &isSetBonusItem);

    m.Operation("CloseHeroes", [this] { CloseHeroes(); });
    m.Operation("SetupSquad", [this] { SetupSquad(); });
    m.Operation("SelectAll", [this] { SelectAll(); });
    m.Operation("SelectOnlyHuman", [this] { SelectOnlyHuman(); });
    m.Operation("SelectOnlyDemon", [this] { SelectOnlyDemon(); });
    m.Operation("SelectOnlyUndead", [this] { SelectOnlyUndead(); });
    m.Operation("SelectOnlyNeutral", [this] { SelectOnlyNeutral(); });
    m.Operation("SelectList", [this] { SelectList(); });
    m.Operation("DeselectAll", [this] { DeselectAll(); });
    // The number goes to the method as it comes; no range is checked here.
    m.Operation("SetInfoHeroFromHuman", [this](int n) { SetInfoHeroFromHuman(n); });
    m.Operation("SetInfoHeroFromDemon", [this](int n) { SetInfoHeroFromDemon(n); });
    m.Operation("SetInfoHeroFromUndead", [this](int n) { SetInfoHeroFromUndead(n); });
    m.Operation("SetInfoHeroFromNeutral", [this](int n) { SetInfoHeroFromNeutral(n); });
    m.Operation("BordersOff", [this] { BordersOff(); });
    // Joining and leaving take no argument. They act on the current selection, so a hero has to be
    // selected by an earlier call or they refuse.
    m.Operation("AddToSquad", [this] { AddToSquad(); });
    m.Operation("RemoveFromSquad", [this] { RemoveFromSquad(); });
    m.Operation("OpenFractionTuturial", [this] { OpenFractionTuturial(); });
    m.Operation("CloseFractionTuturial", [this] { CloseFractionTuturial(); });

    // ---- hero card
    m.Field("tempHeroPerson", &tempHeroPerson);
    m.Field("tempHeroRareBack", &tempHeroRareBack);
    m.Field("tempHeroRare", &tempHeroRare);
    m.Field("tempHeroFractionBack", &tempHeroFractionBack);
    m.Field("tempHeroFraction", &tempHeroFraction);
    m.Field("tempHeroHeroType", &tempHeroHeroType);
    m.Field("tempHeroAbilityName", &tempHeroAbilityName);
    m.Field("tempHeroAbilityDiscription", &tempHeroAbilityDiscription);
    m.Field("statHp", &statHp);
    m.Field("statDamage", &statDamage);
    m.Field("statAbility", &statAbility);
    m.Field("statResistPhys", &statResistPhys);
    m.Field("statResistMag", &statResistMag);
    m.Field("statHpMax", &statHpMax);
    m.Field("statDamageMax", &statDamageMax);
    m.Field("statAbilityMax", &statAbilityMax);
    m.Field("statResistPhysMax", &statResistPhysMax);
    m.Field("statResistMagMax", &statResistMagMax);
    m.Field("statHpTxt", &statHpTxt);
    m.Field("statDamageTxt", &statDamageTxt);
    m.Field("statAbilityTxt", &statAbilityTxt);
    m.Field("statResistPhysTxt", &statResistPhysTxt);
    m.Field("statResistMagTxt", &statResistMagTxt);
    m.Field("itemsHpBonus", &itemsHpBonus);
    m.Field("itemsDamageBonus", &itemsDamageBonus);
    m.Field("itemsAbilityBonus", &itemsAbilityBonus);
    m.Field("btnUpdateOn", &btnUpdateOn);
    m.Field("btnUpdateOff", &btnUpdateOff);
    m.Field("txtUpdateOn", &txtUpdateOn);
    m.Field("txtUpdateOff", &txtUpdateOff);
    m.Field("imgUpdateOn", &imgUpdateOn);
    m.Field("imgUpdateOff", &imgUpdateOff);
    m.Field("goldOn", &goldOn);
    m.Field("goldOff", &goldOff);
    m.Field("crystalOn", &crystalOn);
    m.Field("crystalOff", &crystalOff);
    m.Field("goldForUpdate", &goldForUpdate);
    m.Field("crystalForUpdate", &crystalForUpdate);
    // Only the clip names are given out, in list order.
    m.Computed("levelUpSnd", MemberKind::list, [this] {
        MemberValue names = MemberValue::array();
        for (const AudioClip& c : levelUpSnd) names.push_back(c.name);
        return names;
    });

    m.Operation("SetInfoHero", [this](int n) { SetInfoHero(n); });
    m.Operation("SetupHeroStat", [this](int n) { SetupHeroStat(n); });
    m.Operation("LevelUp", [this] { LevelUp(); });
}

}  // namespace tf
