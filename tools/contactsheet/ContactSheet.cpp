/*
 * Renders a list of artwork ids into one bitmap for inspection. RenderCells draws each id, drops
 * any that RenderBitmap fails on, captions the rest with id and size, and orders them tallest
 * first. PlaceCells then assigns positions by shelf packing, and MakeContactSheet paints captions
 * and integer-scaled pixels onto a canvas of the resulting size.
 */
#include "ContactSheet.h"

#include "res/Palette.h"
#include "res/PixelFont.h"
#include "res/Raster.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kGap = 12;
// The caption band above each image is the font height plus 4 pixels of padding.
constexpr int kCaptionHeight = kFontHeight + 4;
// A blue-grey that none of the artwork uses, so every image's edge shows.
constexpr std::uint32_t kSheetColour = palette::Rgb(160, 172, 186);

struct Cell
{
    int nId;
    Bitmap image;
    std::string caption;
    int x = 0;
    int y = 0;
};

int CellWidth(const Cell& c, int scale)
{
    return std::max(c.image.nWidth * scale, TextWidth(c.caption));
}

int CellHeight(const Cell& c, int scale)
{
    return kCaptionHeight + c.image.nHeight * scale;
}

std::vector<Cell> RenderCells(const std::vector<int>& ids)
{
    std::vector<Cell> cells;
    for (int id : ids) {
        Cell cell{id, {}, {}};
        if (!RenderBitmap(id, cell.image))
            continue;
        cell.caption = std::to_string(id) + " " + std::to_string(cell.image.nWidth) + "x" +
                       std::to_string(cell.image.nHeight);
        cells.push_back(std::move(cell));
    }
    // A stable sort keeps the requested order among equal heights, and putting tall cells first
    // keeps each shelf close to the height of its members.
    std::stable_sort(cells.begin(), cells.end(),
                     [](const Cell& a, const Cell& b) { return a.image.nHeight > b.image.nHeight; });
    return cells;
}

// Shelf packing: fill a row left to right, start the next below its tallest cell.
int PlaceCells(std::vector<Cell>& cells, int sheetWidth, int scale)
{
    int x = kGap, y = kGap, rowHeight = 0;
    for (Cell& cell : cells) {
        // The x > kGap test stops a cell wider than the sheet from leaving an empty row behind;
        // such a cell gets a row of its own.
        if (x > kGap && x + CellWidth(cell, scale) > sheetWidth - kGap) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        cell.x = x;
        cell.y = y;
        x += CellWidth(cell, scale) + kGap;
        rowHeight = std::max(rowHeight, CellHeight(cell, scale));
    }
    return y + rowHeight + kGap;
}

void DrawScaled(Canvas& sheet, const Bitmap& image, int x, int y, int scale)
{
    for (int py = 0; py < image.nHeight; ++py)
        for (int px = 0; px < image.nWidth; ++px)
            sheet.Fill(x + px * scale, y + py * scale, scale, scale,
                       image.pixels[static_cast<std::size_t>(py) * image.nWidth + px]);
}

} // namespace

Bitmap MakeContactSheet(const std::vector<int>& ids, int sheetWidth, int scale)
{
    std::vector<Cell> cells = RenderCells(ids);
    for (const Cell& cell : cells)
        sheetWidth = std::max(sheetWidth, CellWidth(cell, scale) + 2 * kGap);
    const int height = PlaceCells(cells, sheetWidth, scale);
    Bitmap sheet;
    Canvas canvas(sheet, sheetWidth, height, kSheetColour);
    for (const Cell& cell : cells) {
        DrawText(canvas, cell.x, cell.y, cell.caption, palette::kBlack);
        DrawScaled(canvas, cell.image, cell.x, cell.y + kCaptionHeight, scale);
    }
    return sheet;
}
