/*
 * Fills the hero panel of the heroes window from a squad slot or a roster card and sells level-ups
 * from it. SetInfoHero starts from the saved slot, while a card selection enters at SetupHeroStat;
 * both paths meet there, with tempInformation, tempNumber, isSetBonusItem and the name and level
 * labels already set. The labels are working state as well as display: the level label drives the
 * offer and the stats, and LevelUp takes the hero, price and currency from what the panel shows.
 * After a purchase LevelUp selects the same hero again to refresh the panel.
 */
#include "roster/HeroIdentityTexts.h"
#include "roster/HeroesWindow.h"

#include <cstdlib>

#include "engine/Animator.h"
#include "engine/Widgets.h"
#include "engine/World.h"
#include "menukit/MenuHost.h"
#include "menukit/UsageEvents.h"
#include "profile/ItemRecord.h"
#include "profile/SaveKeys.h"
#include "profile/SquadRecords.h"
#include "units/UnitTemplate.h"

namespace tf {
namespace {

void Show(SceneObject* o, bool shown) {
    if (o) o->SetActive(shown);
}
void SetText(Label* l, const std::string& text) {
    if (l) l->text = text;
}
void SetSprite(Picture* p, const std::string& sprite) {
    if (p) p->sprite = sprite;
}
void SetBar(Slider* s, float v) {
    if (s) s->value = v;
}
// The number a label shows, 0 when it shows none.
int NumberOn(const Label* l) { return l ? std::atoi(l->text.c_str()) : 0; }

// Shown itself and in every object up to and including the window `root`: the window may
// sit in a menu the battle has scaled away, but a hidden panel or a closed window offers nothing.
bool ShownInWindow(const SceneObject* o, const SceneObject* root) {
    if (!o) return false;
    for (; o; o = o->parent()) {
        if (!o->activeSelf()) return false;
        if (o == root) return true;
    }
    // The top was reached without meeting root: with a root given, the object lies outside that
    // window and does not count as shown.
    return root == nullptr;
}

void Tint(SceneObject* figure, Color c) {
    if (!figure || figure->childCount() <= UnitParts::body) return;
    if (SpriteRig* rig = figure->GetChild(UnitParts::body)->GetComponent<SpriteRig>()) rig->material.SetColor("_Color", c);
}

}  // namespace

// ---- pictures by identity

const std::string& HeroesWindow::RaritySprite(HeroInformation::Rarity r) const {
    switch (r) {
        case HeroInformation::Rarity::Common: return rarityCommon;
        case HeroInformation::Rarity::Rare: return rarityRare;
        case HeroInformation::Rarity::Epic: return rarityEpic;
    }
    return rarityEmpty;
}

const std::string& HeroesWindow::RarityBadgeSprite(HeroInformation::Rarity r) const {
    switch (r) {
        case HeroInformation::Rarity::Common: return rarityCommonLvl;
        case HeroInformation::Rarity::Rare: return rarityRareLvl;
        case HeroInformation::Rarity::Epic: return rarityEpicLvl;
    }
    return rarityEpicLvl;
}

const std::string& HeroesWindow::FactionSprite(HeroInformation::Fraction f) const {
    switch (f) {
        case HeroInformation::Fraction::Human: return fractionHuman;
        case HeroInformation::Fraction::Demon: return fractionDemon;
        case HeroInformation::Fraction::Undead: return fractionUndead;
        case HeroInformation::Fraction::Neutral: return fractionNeutral;
    }
    return fractionHuman;
}

const std::string& HeroesWindow::FactionBackSprite(HeroInformation::Fraction f) const {
    switch (f) {
        case HeroInformation::Fraction::Human: return backFractionHuman;
        case HeroInformation::Fraction::Demon: return backFractionDemon;
        case HeroInformation::Fraction::Undead: return backFractionUndead;
        case HeroInformation::Fraction::Neutral: return backFractionNeutral;
    }
    return backFractionHuman;
}

const std::string& HeroesWindow::TypeSprite(HeroInformation::TypeHero t) const {
    switch (t) {
        case HeroInformation::TypeHero::Archer: return typeHeroArcher;
        case HeroInformation::TypeHero::Warrior: return typeHeroMelee;
        case HeroInformation::TypeHero::Wizard: return typeHeroWizard;
    }
    return typeHeroArcher;
}

HeroInformation* HeroesWindow::CardNamed(const std::string& name) {
    // Cards are matched by the scene object's name, not by heroName, and the first match that
    // carries a HeroInformation wins. SetInfoHero passes the name saved in the slot, so object
    // names must equal the saved names.
    for (List l : {List::human, List::demon, List::undead, List::neutral})
        for (SceneObject* c : Cards(l))
            if (c && c->name == name)
                if (HeroInformation* info = c->GetComponent<HeroInformation>()) return info;
    return nullptr;
}

// ---- the level-up offer

void HeroesWindow::ShowOffer(int level) {
    // At most one of the two buttons is shown, and just that one gets its picture and price. What
    // is written to imgUpdateOn and txtUpdateOn is what LevelUp later charges.
    const PreferenceStore& prefs = Prefs();
    const LevelOffer offer = OfferFor(level, goldForUpdate, crystalForUpdate, Read(prefs, SaveKeys::AllGold),
                                      Read(prefs, SaveKeys::AllCrystal));
    if (!offer.shown) {
        Show(btnUpdateOn, false);
        Show(btnUpdateOff, false);
        return;
    }
    Show(btnUpdateOn, offer.affordable);
    Show(btnUpdateOff, !offer.affordable);
    if (offer.affordable) {
        SetSprite(imgUpdateOn, offer.crystal ? crystalOn : goldOn);
        SetText(txtUpdateOn, NumberText(offer.price));
    } else {
        SetSprite(imgUpdateOff, offer.crystal ? crystalOff : goldOff);
        SetText(txtUpdateOff, NumberText(offer.price));
    }
}

// ---- a squad slot

void HeroesWindow::ShowEmptyPanel() {
    ClearFigure(tempHeroPerson);
    for (Label* l : {tempHeroName, tempHeroRareLvl, tempHeroAbilityName, tempHeroAbilityDiscription, statHpTxt,
                     statDamageTxt, statAbilityTxt, statResistPhysTxt, statResistMagTxt, itemsHpBonus, itemsDamageBonus,
                     itemsAbilityBonus})
        SetText(l, "");
    for (Slider* s : {statHp, statDamage, statAbility, statResistPhys, statResistMag, statHpMax, statDamageMax,
                      statAbilityMax, statResistPhysMax, statResistMagMax})
        SetBar(s, 0);
    SetSprite(tempHeroRareBack, rarityEmpty);
    SetSprite(tempHeroRare, rarityEpicLvl);
    SetSprite(tempHeroFractionBack, "");
    SetSprite(tempHeroFraction, "");
    SetSprite(tempHeroHeroType, "");
    // Hiding btnUpdateOn also makes LevelUp refuse, so nothing can be bought while a free slot is
    // selected.
    for (SceneObject* o : {addToSquad, removeFromSquad, noPlacesSquad, btnUpdateOn, btnUpdateOff}) Show(o, false);
}

void HeroesWindow::SetInfoHero(int number) {
    if (number < 0 || number >= SaveKeys::kSquadSlots) {
        Refuse("SetInfoHero", "there is no squad slot " + std::to_string(number));
        return;
    }
    PreferenceStore& prefs = Prefs();
    if (Read(prefs, SaveKeys::Level) == 1) OpenTutors(6);
    InstSound(menu.selectSnd);
    // One frame at a time: LevelUp tells from the shown frame whether a slot or a card is
    // selected, and from which list.
    HideFrames();
    if (number < static_cast<int>(bordersSquad.size())) Show(bordersSquad[static_cast<std::size_t>(number)], true);
    ShowPanel(true);
    // SetupHeroStat reads both fields: here tempNumber is a slot number, and the flag tells it to
    // look up the items of the hero in that slot.
    tempNumber = number;
    isSetBonusItem = true;

    const SquadSlot slot = ReadSquadSlot(prefs, number);
    // Both tests are needed: a slot past the count may still hold a name, and one inside it may be
    // empty in a damaged profile.
    if (number >= SquadCount(prefs) || slot.heroName.empty()) {
        // A free slot: nothing to show, nothing to remove or buy.
        tempInformation = nullptr;
        ShowEmptyPanel();
        return;
    }
    // The panel prices the hero's own level; the slot's copy may lag behind it.
    const int own = Read(prefs, SaveKeys::HeroLvl(slot.heroName));
    // The labels come before SetupHeroStat, which reads the level back from tempHeroRareLvl;
    // LevelUp reads the name from tempHeroName.
    SetText(tempHeroName, slot.heroName);
    SetText(tempHeroRareLvl, NumberText(own));
    ShowOffer(own);

    const auto rarity = RarityOfText(slot.heroRarity);
    SetSprite(tempHeroRareBack, rarity ? RaritySprite(*rarity) : rarityEmpty);
    SetSprite(tempHeroRare, rarity ? RarityBadgeSprite(*rarity) : rarityEpicLvl);
    const auto faction = FactionOfText(slot.heroFaction);
    SetSprite(tempHeroFractionBack, faction ? FactionBackSprite(*faction) : std::string());
    SetSprite(tempHeroFraction, faction ? FactionSprite(*faction) : std::string());
    const auto type = TypeOfText(slot.heroType);
    SetSprite(tempHeroHeroType, type ? TypeSprite(*type) : std::string());

    // No match leaves no card: nothing of an earlier selection is shown for this slot.
    tempInformation = CardNamed(slot.heroName);
    // SetupHeroStat treats the hero as a roster card: it offers to add an owned hero and clears
    // the figure when there is no card. The lines after it set the figure and the buttons for a
    // squad member, so they must stay after it.
    SetupHeroStat(number);
    Tint(PutFigure(tempHeroPerson, slot.heroName), kFigureUnchanged);
    Show(addToSquad, false);
    Show(noPlacesSquad, false);
    Show(removeFromSquad, true);
}

// ---- the panel from the selected card

void HeroesWindow::SetupHeroStat(int number) {
    (void)number;  // the squad slot's items are found through its saved name
    // A null card is allowed: ability texts and figure are cleared, and the rarity, faction and
    // type pictures already on the panel stay.
    const HeroInformation* card = tempInformation;
    SetText(tempHeroAbilityName, card ? card->heroAbilityName : std::string());
    SetText(tempHeroAbilityDiscription, card ? card->heroAbilityDiscription : std::string());
    ShowPanel(true);

    SceneObject* figure = card ? PutFigure(tempHeroPerson, card->heroName) : (ClearFigure(tempHeroPerson), nullptr);
    // Ownership is read from the card's label, where ApplyCardState writes "0" for a hero not
    // owned; a card without a label counts as not owned. Such a hero gets a figure tinted black
    // and no squad buttons.
    const bool owned = card && card->heroLvl && card->heroLvl->text != "0";
    if (!owned) {
        Tint(figure, Color{0, 0, 0, 1});
        Show(addToSquad, false);
        Show(removeFromSquad, false);
        Show(noPlacesSquad, false);
    } else {
        Tint(figure, kFigureUnchanged);
        Show(removeFromSquad, false);
        const bool room = SquadCount(Prefs()) < SaveKeys::kSquadSlots;
        Show(noPlacesSquad, !room);
        Show(addToSquad, room);
    }
    // Taking the level from the label lets the slot path supply the hero's saved level and the
    // card path the card's own label. An empty label reads as 0, which brings no offer.
    const int level = NumberOn(tempHeroRareLvl);
    ShowOffer(level);
    if (card) {
        SetSprite(tempHeroRareBack, RaritySprite(card->heroRarity));
        SetSprite(tempHeroRare, RarityBadgeSprite(card->heroRarity));
        SetSprite(tempHeroFractionBack, FactionBackSprite(card->heroFaction));
        SetSprite(tempHeroFraction, FactionSprite(card->heroFaction));
        SetSprite(tempHeroHeroType, TypeSprite(card->heroType));
    }
    // A squad hero's level is its own saved level (shown on the panel); a roster card's is its label.
    FillItemBonuses(isSetBonusItem ? Read(Prefs(), SaveKeys::HeroName(tempNumber)) : std::string());
    if (card) FillStats(*card, level);
}

void HeroesWindow::FillItemBonuses(const std::string& wornBy) {
    // Clearing first removes the bonuses of the hero shown before; a roster card stops at the next
    // check because isSetBonusItem is false.
    SetText(itemsHpBonus, "");
    SetText(itemsDamageBonus, "");
    SetText(itemsAbilityBonus, "");
    if (!isSetBonusItem || wornBy.empty()) return;
    const WornTotals worn = SumWornItems(Prefs(), wornBy);
    const ItemBonusTexts t = ItemBonusTextsFor(worn.Hp, worn.Damage, worn.Ability);
    SetText(itemsHpBonus, t.hp);
    SetText(itemsDamageBonus, t.damage);
    SetText(itemsAbilityBonus, t.ability);
}

void HeroesWindow::FillStats(const HeroInformation& card, int level) {
    const StatTexts t = StatTextsFor(card, level);
    SetText(statHpTxt, t.hp);
    SetText(statDamageTxt, t.damage);
    SetText(statAbilityTxt, t.ability);
    SetText(statResistPhysTxt, t.resistPhys);
    SetText(statResistMagTxt, t.resistMag);
    const StatBars b = StatBarsFor(card, level);
    SetBar(statHp, b.hp.current);
    SetBar(statHpMax, b.hp.max);
    SetBar(statDamage, b.damage.current);
    SetBar(statDamageMax, b.damage.max);
    SetBar(statAbility, b.ability.current);
    SetBar(statAbilityMax, b.ability.max);
    SetBar(statResistPhys, b.resistPhys.current);
    SetBar(statResistPhysMax, b.resistPhys.max);
    SetBar(statResistMag, b.resistMag.current);
    SetBar(statResistMagMax, b.resistMag.max);
}

// ---- buying a level

void HeroesWindow::LevelUp() {
    // The checks come before the first write, so a refusal leaves level and balance as they were.
    // Traced: at level 7 with goldForUpdate 100 the label reads 700; with 1000 gold the level
    // becomes 8, the balance 300, and the panel then shows 800 on the off button.
    PreferenceStore& prefs = Prefs();
    if (!ShownInWindow(btnUpdateOn, windowHeroes)) return Refuse("LevelUp", "no level is offered");
    const std::string name = tempHeroName ? tempHeroName->text : std::string();
    const int level = Read(prefs, SaveKeys::HeroLvl(name));
    if (name.empty() || level <= 0) return Refuse("LevelUp", "'" + name + "' is not an owned hero");
    if (level >= kMaxHeroLevel) return Refuse("LevelUp", name + " is at level " + NumberText(level));
    // The price travels from the offer to the payment on the button's label.
    const int price = NumberOn(txtUpdateOn);
    // The button's picture tells the currency, so goldOn and crystalOn must name different
    // sprites.
    const bool gold = imgUpdateOn && imgUpdateOn->sprite == goldOn;
    const IntKey& balance = gold ? SaveKeys::AllGold : SaveKeys::AllCrystal;
    // A label without a number reads as 0 and is refused here; the balance is read afresh, as it
    // may have changed since the offer was drawn.
    if (price <= 0 || price > Read(prefs, balance))
        return Refuse("LevelUp", "the price " + NumberText(price) + " is not covered");

    if (!levelUpSnd.empty())
        InstSound(levelUpSnd[static_cast<std::size_t>(menu.nextRandom.Range(0, static_cast<int>(levelUpSnd.size())))]);
    const int now = Add(prefs, SaveKeys::HeroLvl(name), 1);
    LogUsage(UsageEvents::LevelUpHero, UsageEvents::levelHero, now);
    LogUsage(UsageEvents::LevelUpHeroName, UsageEvents::levelHeroName, name);
    Add(prefs, balance, -price);
    menu.NewValueMissions(gold ? 3 : 2, price);
    menu.NewValueMissions(4, 1);
    SetupGoldAndCrystal();
    // Rewrites the level labels of the listed cards before a card is selected again, because
    // BordersOff copies the card's label to the panel.
    SelectList();

    // Selecting again hides the frames of the other lists, so one purchase refreshes one
    // selection.
    if (FrameShown(bordersHuman)) SetInfoHeroFromHuman(tempNumber);
    if (FrameShown(bordersDemon)) SetInfoHeroFromDemon(tempNumber);
    if (FrameShown(bordersUndead)) SetInfoHeroFromUndead(tempNumber);
    if (FrameShown(bordersNeutral)) SetInfoHeroFromNeutral(tempNumber);
    if (FrameShown(bordersSquad)) {
        // The slot keeps its own copy of the level, raised here along with the hero's; SetInfoHero
        // then prices the next level from HeroLvl.
        Add(prefs, SaveKeys::SlotHeroLvl(tempNumber), 1);
        SetupSquad();
        SetInfoHero(tempNumber);
    }
    // Comes last because selecting the hero again can open its own tutorial step while Level is 1.
    if (Read(prefs, SaveKeys::Level) == 1) OpenTutors(7);
}

}  // namespace tf
