/*
 * Plays the menu's one-shot sounds, timed loops and music at the volumes kept in the preference
 * store. Effects run on a SoundPlayer spawned from the pool, which stops and returns itself after
 * the time it is given, while music uses one source whose clip is replaced. The volume is read
 * when a sound starts.
 */
#include <cmath>
#include <string>

#include "battle/BattleLogic.h"
#include "engine/World.h"
#include "menu/MainMenu.h"
#include "menu/SoundPlayer.h"
#include "platform/PreferenceStore.h"
#include "units/effects/ObjectPool.h"

namespace tf {

float MainMenu::StoredVolume(const FloatKey& key) {
    if (!Prefs()) return 1.f;
    // The stored value as it is, so that a damaged one is named before it is clamped.
    const float v = Prefs()->GetFloat(key.name, key.absent);
    // Not a number fails both comparisons and goes on to the repair below, where 1.4 becomes 1 and
    // -0.2 becomes 0. The store is not rewritten, so the warning comes back at the next read.
    if (v >= 0.f && v <= 1.f) return v;
    // A damaged volume: out of range is clamped, not a number plays at full volume, as
    // after the first-run reset.
    const float used = std::isnan(v) ? 1.f : v < 0.f ? 0.f : 1.f;
    world().log.Warning("The stored " + key.name + " volume " + std::to_string(v) + " is not 0..1; using " +
                        std::to_string(used));
    return used;
}

void MainMenu::InstSound(const AudioClip& sound) {
    if (sound.name.empty()) return;
    const float volume = StoredVolume(SaveKeys::Sound);
    if (!soundPlayer) {  // a scene without a player template plays straight to the device
        world().audio.Backend().Play(sound.name, volume, false, this);
        return;
    }
    SceneObject& player = ObjectPool::Spawn(world(), ObjectPool::Of(startBattleLogic), *soundPlayer,
                                            transform().position(), transform().localEulerAngles);
    SoundPlayer* p = player.GetComponent<SoundPlayer>();
    if (!p) p = &player.AddComponent<SoundPlayer>();
    // The clip's length is the delay before the player returns to the pool; a shorter time would
    // cut the sound off.
    p->Play(sound, volume, false, sound.length);
}

void MainMenu::InstSoundLoop(const AudioClip& sound, float time) {
    // Without a player template a loop is not played at all, as it is the SoundPlayer that ends it
    // after `time`.
    if (sound.name.empty() || !soundPlayer) return;
    SceneObject& player = ObjectPool::Spawn(world(), ObjectPool::Of(startBattleLogic), *soundPlayer,
                                            transform().position(), transform().localEulerAngles);
    SoundPlayer* p = player.GetComponent<SoundPlayer>();
    if (!p) p = &player.AddComponent<SoundPlayer>();
    p->Play(sound, StoredVolume(SaveKeys::Sound), true, time);
}

void MainMenu::InstSound(MenuSound sound) {
    switch (sound) {
        case MenuSound::click: InstSound(clickSnd); break;
        case MenuSound::windowOpen: InstSound(windowOpenSnd); break;
        case MenuSound::windowClose: InstSound(windowCloseSnd); break;
        case MenuSound::startBattle: InstSound(startBattleSnd); break;
        case MenuSound::levelWin: InstSound(levelWinSnd); break;
        case MenuSound::levelLose: InstSound(levelLoseSnd); break;
    }
}

void MainMenu::PlayMusic(const std::vector<AudioClip>& tracks, const char* which) {
    if (tracks.empty()) {
        world().log.Warning(std::string("No ") + which + " music tracks: the music stays as it is");
        return;
    }
    if (!music) return;
    // Needs Range to leave out its upper bound: with 3 tracks the index must be 0, 1 or 2. The
    // empty list has already returned above.
    music->clip = tracks[static_cast<std::size_t>(nextRandom.Range(0, static_cast<int>(tracks.size())))];
    music->SetVolume(StoredVolume(SaveKeys::Music));
    music->Play();
}

void MainMenu::InstMusicMenu() { PlayMusic(mainThemeMenu, "menu"); }
void MainMenu::InstMusicLevel() { PlayMusic(mainThemeLevel, "battle"); }

}  // namespace tf
