/*
 * Holds the painting callbacks the game registers and picks one at draw time. A sprite is looked
 * up by its exact name first and then by family prefix, a figure falls back to the default
 * painter, and a picture is offered to the painters in turn until one returns true. Refused
 * registrations are collected in one shared list.
 */
#include "engine/Painters.h"

namespace tf {

void Painters::AddSprite(std::string name, SpritePainter painter) {
    if (sprites.contains(name)) refused.push_back(name);
    else sprites.emplace(std::move(name), std::move(painter));
}

void Painters::AddSpriteFamily(std::string prefix, SpritePainter painter) {
    for (const auto& f : families)
        if (f.first == prefix) {
            refused.push_back(prefix + "*");
            return;
        }
    families.emplace_back(std::move(prefix), std::move(painter));
}

void Painters::AddFigure(std::string look, FigurePainter painter) {
    if (figures.contains(look)) refused.push_back(look);
    else figures.emplace(std::move(look), std::move(painter));
}

void Painters::SetDefaultFigure(FigurePainter painter) { defaultFigure = std::move(painter); }

void Painters::AddPictures(PicturePainter painter) { pictures.push_back(std::move(painter)); }

const SpritePainter* Painters::SpriteFor(std::string_view name) const {
    if (const auto it = sprites.find(name); it != sprites.end()) return &it->second;
    // The first family added that matches wins, not the longest prefix: with "ab" added before
    // "abc", "abcd" gets the painter of "ab". The pointer returned here can dangle after a later
    // AddSpriteFamily, which may move the vector's elements.
    for (const auto& f : families)
        if (name.starts_with(f.first)) return &f.second;
    return nullptr;
}

const FigurePainter* Painters::FigureFor(std::string_view look) const {
    if (const auto it = figures.find(look); it != figures.end()) return &it->second;
    return defaultFigure ? &defaultFigure : nullptr;
}

bool Painters::DrawPicture(std::string_view sprite, Vec2 center, Vec2 size, Color color, float time,
                           DisplayList& out) const {
    for (const PicturePainter& p : pictures)
        if (p(sprite, center, size, color, time, out)) return true;
    return false;
}

}  // namespace tf
