// Plain RGBA images for the art tools: conversion from cairo surfaces, PNG reading and writing, blits.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace art
{

/// An image of straight (not premultiplied) RGBA bytes, rows from the top.
struct Image
{
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels; ///< width * height * 4 bytes, R G B A
    double scale = 1.0;          ///< texels per point it was drawn at (the PNG's pixel density: 72 an inch is 1)

    Image() = default;
    Image(int w, int h);

    uint8_t* at(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* at(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
    bool empty() const { return width <= 0 || height <= 0; }
};

/// Copies an ARGB32 cairo image surface (premultiplied) into a straight RGBA image.
Image fromSurface(cairo_surface_t* surface);
/// A new ARGB32 cairo surface holding the image (premultiplied); the caller destroys it.
cairo_surface_t* toSurface(const Image& image);

/// Writes a PNG (8-bit RGBA, no time stamp or text chunks, fixed compression; a pixel density when the scale is
/// not 1); false on failure.
/// Creates the missing parent directories.
bool writePng(const std::string& path, const Image& image);
/// Writes the image as a texel file, the form the game loads without a decode: "HFTEXEL1", width, height and
/// the scale in 64ths (little-endian uint32), then the pixels premultiplied as the game premultiplies them
/// (R, G, B, A, rows from the top). Creates the missing parent directories; false on failure.
bool writeTexels(const std::string& path, const Image& image);
/// Reads a PNG of any colour type into RGBA, with the scale its pixel density gives; an empty image on failure.
Image readPng(const std::string& path);

/// Copies `src` into `dst` with its top-left corner at (x, y), clipped to `dst`, replacing the pixels.
void blit(Image& dst, const Image& src, int x, int y);
/// Composites `src` over `dst` at (x, y) (straight alpha "over"), clipped.
void blend(Image& dst, const Image& src, int x, int y);
/// The sub-image of a rectangle (clipped to the image).
Image crop(const Image& src, int x, int y, int w, int h);

/// The smallest rectangle holding every pixel whose alpha is non-zero; false when the image is transparent.
bool opaqueBounds(const Image& image, int& x, int& y, int& w, int& h);

/// Creates the directories of a path (like mkdir -p); false on failure.
bool makeDirectories(const std::string& dir);
/// The directory part of a path ("" when there is none).
std::string parentOf(const std::string& path);

} // namespace art
