#pragma once

#include <cstdint>

// The one palette of every window, so that the main window, the editor and
// the search window read as one program.
namespace palette {

constexpr std::uint32_t Rgb(int r, int g, int b)
{
    return 0xFF000000u | (static_cast<std::uint32_t>(r) << 16) |
           (static_cast<std::uint32_t>(g) << 8) | static_cast<std::uint32_t>(b);
}

constexpr std::uint32_t kBackground = Rgb(220, 220, 220);
constexpr std::uint32_t kFrame = Rgb(70, 70, 70);
constexpr std::uint32_t kWhite = Rgb(255, 255, 255);
constexpr std::uint32_t kBlack = Rgb(0, 0, 0);
constexpr std::uint32_t kText = Rgb(34, 34, 34);

// Edges: buttons and boxes, the quieter rules inside white areas, plates.
constexpr std::uint32_t kEdge = Rgb(150, 150, 150);
constexpr std::uint32_t kEdgeHover = Rgb(95, 95, 95);
constexpr std::uint32_t kRule = Rgb(200, 200, 200);
constexpr std::uint32_t kPlateEdge = Rgb(208, 208, 208);
constexpr std::uint32_t kPlateBorder = Rgb(150, 150, 150);
constexpr std::uint32_t kBracketGrey = Rgb(150, 150, 150);

// Faces of buttons in their roles.
constexpr std::uint32_t kFace = Rgb(240, 240, 240);
constexpr std::uint32_t kFaceHover = Rgb(252, 252, 252);
constexpr std::uint32_t kBlueFace = Rgb(196, 220, 248);
constexpr std::uint32_t kBlueFaceHover = Rgb(220, 235, 253);
constexpr std::uint32_t kBlueEdge = Rgb(66, 124, 196);
constexpr std::uint32_t kBlueEdgeHover = Rgb(36, 96, 178);
constexpr std::uint32_t kBlueText = Rgb(18, 56, 120);
constexpr std::uint32_t kDarkFace = Rgb(104, 104, 104);
constexpr std::uint32_t kDarkFaceHover = Rgb(134, 134, 134);

// Accents: fills of the bars, the marks of a row.
constexpr std::uint32_t kAccent = Rgb(74, 138, 214);
constexpr std::uint32_t kRed = Rgb(208, 48, 48);
constexpr std::uint32_t kRowTint = Rgb(232, 241, 253);
constexpr std::uint32_t kRowCell = Rgb(200, 222, 248);
constexpr std::uint32_t kSupportTint = Rgb(236, 236, 236);
constexpr std::uint32_t kSupportCell = Rgb(212, 212, 212);
constexpr std::uint32_t kSupportEdge = Rgb(112, 112, 112);

} // namespace palette
