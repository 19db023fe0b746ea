/*
 * Draws the ten-slot squad strip from the saved squad and carries out joining and leaving.
 * AddToSquad and RemoveFromSquad check the selection first, then change the saved records, and
 * only then call SetupSquad, which reads everything back from the store. SetupSquad empties each
 * slot before filling it, taking hero figures from an object pool and returning the old ones. It
 * also works out the faction bonus and saves it, so it is more than a redraw.
 */
#include "roster/HeroIdentityTexts.h"
#include "roster/HeroesWindow.h"

#include "battle/BattleLogic.h"
#include "engine/Animator.h"
#include "engine/Physics2D.h"
#include "engine/Widgets.h"
#include "engine/World.h"
#include "menukit/MenuHost.h"
#include "menukit/UsageEvents.h"
#include "profile/ItemRecord.h"
#include "profile/SaveKeys.h"
#include "profile/SquadRecords.h"
#include "units/UnitTemplate.h"
#include "units/effects/ObjectPool.h"

namespace tf {
namespace {

void Show(SceneObject* o, bool shown) {
    if (o) o->SetActive(shown);
}
// Gives null for an index outside the list, such as -1 or 10 in a list of ten, so callers need one
// null check for both a short list and an empty entry.
SceneObject* At(const std::vector<SceneObject*>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)] : nullptr;
}
Picture* PictureAt(const std::vector<SceneObject*>& list, int i) {
    SceneObject* o = At(list, i);
    return o ? o->GetComponent<Picture>() : nullptr;
}
bool Shown(const SceneObject* o) { return o && o->activeSelf(); }
void SetSprite(Picture* p, const std::string& sprite) {
    if (p) p->sprite = sprite;
}

}  // namespace

// ---- figures

const SceneObject* HeroesWindow::Template(const std::string& name) const {
    // An unnamed template must not match an empty slot name, so this is settled before the search.
    if (name.empty()) return nullptr;
    // The first match wins when two templates share a name.
    for (const SceneObject* t : allHeroesInGame)
        if (t && t->name == name) return t;
    return nullptr;
}

void HeroesWindow::ClearFigure(SceneObject* anchor) {
    if (!anchor) return;
    // Copy the list: handing a figure back detaches it from the anchor.
    const std::vector<SceneObject*> held = anchor->Children();
    for (SceneObject* figure : held) {
        // Detached first, so that the figure no longer hangs on the anchor when the pool takes it
        // back.
        figure->SetParent(nullptr, false);
        ObjectPool::Unspawn(*figure);
    }
}

SceneObject* HeroesWindow::PutFigure(SceneObject* anchor, const std::string& name) {
    // Done before the template is looked up: an unknown name still leaves the anchor empty instead
    // of showing the previous hero.
    ClearFigure(anchor);
    const SceneObject* templ = Template(name);
    if (!anchor || !templ) return nullptr;
    SceneObject& figure = ObjectPool::Spawn(world(), ObjectPool::Of(battle()), *templ,
                                            anchor->transform.position(), Vec3{});
    figure.SetParent(anchor, false);
    // Set after parenting, because these values are relative to the anchor: the figure sits
    // exactly on it at 35 times its own scale.
    figure.transform.localPosition = {0, 0, 0};
    figure.transform.localScale = {35, 35, 35};
    // A figure in the window is a picture: no life bars, no taps or trigger areas of the field.
    for (int part : {UnitParts::canvasLife, UnitParts::canvasTime})
        if (part < figure.childCount()) figure.GetChild(part)->SetActive(false);
    if (Collider2D* area = figure.GetComponent<Collider2D>()) area->enabled = false;
    // The body carries the animator and the figure's rig.
    SceneObject* body = figure.childCount() > UnitParts::body ? figure.GetChild(UnitParts::body) : nullptr;
    if (body) {
        if (Animator* anim = body->GetComponent<Animator>()) {
            anim->Play(AnimState::idle);
            // Each figure draws its own speed, so neighbours do not idle in step.
            anim->speed = menu.nextRandom.Range(0.25f, 0.5f);
        }
        // A pooled figure may still carry the tint of an earlier use, so it is set on every take.
        if (SpriteRig* rig = body->GetComponent<SpriteRig>()) rig->material.SetColor("_Color", kFigureUnchanged);
    }
    return &figure;
}

// ---- the strip

void HeroesWindow::ClearSlot(int q) {
    // Every part is looked up through At, so a slot lacking some objects is cleared as far as it
    // goes.
    ClearFigure(At(squadPerson, q));
    if (SceneObject* type = At(squadHeroType, q)) {
        type->SetActive(false);
        if (type->parent()) type->parent()->SetActive(false);
    }
    Show(At(squadFractionBack, q), false);
    Show(At(squadRare, q), false);
    SetSprite(PictureAt(squadRareBack, q), rarityEmpty);
    // The badge is hidden by now; this only sets what it starts from when SetupSquad shows it
    // again.
    SetSprite(PictureAt(squadRare, q), rarityEpicLvl);
    if (SceneObject* back = At(squadRareBack, q))
        if (Button* b = back->GetComponent<Button>()) b->interactable = false;
}

void HeroesWindow::SetupSquad() {
    PreferenceStore& prefs = Prefs();
    const int count = SquadCount(prefs);
    // Slot 0 sets the faction the other slots are compared with.
    const std::string faction0 = Read(prefs, SaveKeys::HeroFaction(0));
    int matching = 0;
    for (int q = 0; q < SaveKeys::kSquadSlots; ++q) {
        ClearSlot(q);
        // Clearing comes before this test so that slots past the end are emptied too: with 3
        // heroes, slots 0 to 2 are filled and 3 to 9 stay blank.
        if (q >= count) continue;
        const SquadSlot slot = ReadSquadSlot(prefs, q);
        PutFigure(At(squadPerson, q), slot.heroName);
        if (SceneObject* back = At(squadRareBack, q))
            if (Button* b = back->GetComponent<Button>()) b->interactable = true;
        Show(At(squadRare, q), true);
        if (SceneObject* badge = At(squadRareLvl, q))
            if (Label* l = badge->GetComponent<Label>()) l->text = NumberText(slot.heroLvl);
        if (SceneObject* type = At(squadHeroType, q)) {
            type->SetActive(true);
            if (type->parent()) type->parent()->SetActive(true);
        }
        Show(At(squadFractionBack, q), true);

        if (auto r = RarityOfText(slot.heroRarity)) {
            SetSprite(PictureAt(squadRareBack, q), RaritySprite(*r));
            SetSprite(PictureAt(squadRare, q), RarityBadgeSprite(*r));
        }
        // A text outside the identity table shows no picture and never matches.
        if (auto f = FactionOfText(slot.heroFaction)) {
            SetSprite(PictureAt(squadFractionBack, q), FactionBackSprite(*f));
            SetSprite(PictureAt(squadFraction, q), FactionSprite(*f));
            // Slot 0 counts as a match with itself, so a full squad of one faction reaches exactly
            // 10.
            if (slot.heroFaction == faction0) ++matching;
        } else {
            SetSprite(PictureAt(squadFractionBack, q), "");
            SetSprite(PictureAt(squadFraction, q), "");
        }
        if (auto t = TypeOfText(slot.heroType)) SetSprite(PictureAt(squadHeroType, q), TypeSprite(*t));
        else SetSprite(PictureAt(squadHeroType, q), "");
    }
    if (count == 0) return;  // an empty squad leaves the bonus as it is
    // Nine of one faction and one other give 9 at most, hence no bonus. Reaching 10 also proves
    // that faction0 is a known faction text, which the dereference below relies on.
    if (matching == SaveKeys::kSquadSlots) {
        if (squadBonusSprite) squadBonusSprite->sprite = FactionSprite(*FactionOfText(faction0));
        Write(prefs, SaveKeys::SquadBonus, faction0);
    } else {
        if (squadBonusSprite) squadBonusSprite->sprite = squadBonusNone;
        // An empty text is saved so that a bonus earned earlier does not outlive the squad that
        // had it.
        Write(prefs, SaveKeys::SquadBonus, std::string());
    }
}

// ---- joining and leaving

void HeroesWindow::AddToSquad() {
    PreferenceStore& prefs = Prefs();
    const bool cardShown = FrameShown(bordersHuman) || FrameShown(bordersDemon) || FrameShown(bordersUndead) ||
                           FrameShown(bordersNeutral);
    // All refusals come before the first write, so a refused call leaves the saved squad as it
    // was.
    if (!tempInformation || isSetBonusItem || !cardShown) return Refuse("AddToSquad", "no roster hero is selected");
    const std::string name = tempInformation->heroName;
    // A saved level of 0 or less means the hero is not owned.
    if (Read(prefs, SaveKeys::HeroLvl(name)) <= 0) return Refuse("AddToSquad", name + " is not owned");
    for (int j = 0; j < SaveKeys::kSquadSlots; ++j)
        if (Read(prefs, SaveKeys::HeroName(j)) == name) return Refuse("AddToSquad", name + " is already in the squad");
    if (SquadCount(prefs) >= SaveKeys::kSquadSlots) return Refuse("AddToSquad", "the squad is full");

    if (Read(prefs, SaveKeys::Level) == 1) OpenTutors(5);
    InstSound(menu.equipSnd);
    if (addToSquad) addToSquad->SetActive(false);
    LogUsage(UsageEvents::AddToSquad, UsageEvents::HeroName, name);
    SquadSlot slot;
    slot.heroName = name;
    // The level is parsed from the card's label, so "12" gives 12, and a missing label or a text
    // without a leading number gives 0.
    slot.heroLvl = tempInformation->heroLvl ? std::atoi(tempInformation->heroLvl->text.c_str()) : 0;
    slot.heroFaction = FactionText(tempInformation->heroFaction);
    slot.heroRarity = RarityText(tempInformation->heroRarity);
    slot.heroType = TypeText(tempInformation->heroType);
    // Must precede SetupSquad, which draws from the store and not from this slot.
    JoinSquad(prefs, slot);
    SetupSquad();
    ShowPanel(false);
    SelectList();
    HideFrames();
}

void HeroesWindow::RemoveFromSquad() {
    PreferenceStore& prefs = Prefs();
    const int t = tempNumber;
    const int count = SquadCount(prefs);
    // With 4 heroes only slots 0 to 3 pass, and the slot's frame must be shown as well.
    if (!isSetBonusItem || t < 0 || t >= count || !Shown(At(bordersSquad, t)))
        return Refuse("RemoveFromSquad", "no squad hero is selected");
    // The worn items belong to the hero the slot names, whatever card was shown last.
    const std::string name = Read(prefs, SaveKeys::HeroName(t));
    if (name.empty()) return Refuse("RemoveFromSquad", "slot " + std::to_string(t) + " holds no hero");
    // Worn items go back to the inventory while the hero is still in the squad; body slots not
    // marked 1 are skipped.
    for (int s = 0; s < SaveKeys::kBodySlots; ++s)
        if (Read(prefs, SaveKeys::WornItem(name, s)) == 1) TakeOffToInventory(prefs, name, s);
    InstSound(menu.removeSnd);
    // The name was copied above, so the usage event can still report it after the slot is given
    // up.
    LeaveSquad(prefs, t);
    LogUsage(UsageEvents::RemoveFromSquad, UsageEvents::HeroName, name);
    for (SceneObject* f : bordersSquad) Show(f, false);
    Show(removeFromSquad, false);
    ShowPanel(false);
    SetupSquad();
    SelectList();
}

}  // namespace tf
