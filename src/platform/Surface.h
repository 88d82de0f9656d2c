#pragma once

// The drawing surfaces at the screen's resolution. Private to the platform
// layer: the windows keep every coordinate in their own pixels, and the
// surfaces hold DeviceScale() device pixels to each of them (2 on a screen
// of twice the density, 1.5 at 150 %). Every surface rounds its edges on
// one grid, ToDevice, so that what is drawn in pieces meets without seams.

#include "platform/Types.h"

#include <QImage>

// Device pixels per program pixel: the screen's ratio, fixed once the
// window system runs (1 before).
double DeviceScale();

// The device pixel where program coordinate v starts.
int ToDevice(int v);

// The device pixels that program rectangle `rc` covers.
CRect ToDevice(const CRect& rc);

// The program rectangle that covers device rectangle `rc`.
CRect FromDevice(const CRect& rc);

// A surface of cx x cy program pixels, black.
QImage NewSurface(int cx, int cy);

// Artwork `nID` drawn for its place (x, y) on a surface: its edges fall on
// that surface's device grid. Drawn once per id and place on the grid,
// shared; nullptr for an unknown id.
const QImage* ArtworkForPlace(int nID, int x, int y);

// Combines a whole image of device pixels into `dst` with its top-left
// corner at device pixel (dx, dy), clipped. Returns the device rectangle
// that changed.
CRect CombineInPlace(QImage& dst, int dx, int dy, const QImage& src, unsigned rop);

// Combines the program rectangle (xSrc, ySrc, cx, cy) of `src` into
// (x, y) of `dst` with the raster operation `rop`, clipped to both. Where
// the two places fall differently on the device grid (fractional scales),
// each device pixel takes the source pixel of the same program point.
// Returns the device rectangle of `dst` that changed.
CRect CombineSurfaces(QImage& dst, int x, int y, int cx, int cy, const QImage& src, int xSrc, int ySrc, unsigned rop);
