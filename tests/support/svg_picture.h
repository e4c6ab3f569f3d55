#pragma once

// Charts as a reader sees them, for the chart tests: an SVG parsed as XML
// (tinyxml2), rendered by a real SVG renderer (rsvg-convert, the path given
// by the build as ZX_RSVG_CONVERT) to PNG and read back as RGBA pixels
// (libpng's simplified reader).

#include <png.h>
#include <tinyxml2.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace zx::testing {

// The parser's complaint, or empty when text is well-formed XML.
inline std::string XmlError(const std::string& text) {
  tinyxml2::XMLDocument document;
  if (document.Parse(text.c_str(), text.size()) == tinyxml2::XML_SUCCESS) {
    return "";
  }
  return document.ErrorStr();
}

struct Rgba {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;
};

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;  // row by row from the top left

  const Rgba& At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
};

inline Picture ReadPng(const std::filesystem::path& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
    throw std::runtime_error("cannot read " + path.string() + ": " + image.message);
  }
  image.format = PNG_FORMAT_RGBA;
  Picture picture;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
  if (png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr) == 0) {
    png_image_free(&image);
    throw std::runtime_error("cannot decode " + path.string() + ": " + image.message);
  }
  return picture;
}

// The SVG as rsvg-convert draws it, on a transparent background.
inline Picture RenderSvg(const std::string& svg) {
  static std::atomic<int> counter{0};
  const std::string renderer = ZX_RSVG_CONVERT;
  if (renderer.empty() || renderer.find("NOTFOUND") != std::string::npos) {
    throw std::runtime_error("rsvg-convert is missing: run scripts/prerequisites.sh");
  }
  const std::filesystem::path base =
      std::filesystem::temp_directory_path() /
      ("zx_chart_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
  const std::filesystem::path svgPath = base.string() + ".svg";
  const std::filesystem::path pngPath = base.string() + ".png";
  std::ofstream(svgPath, std::ios::binary) << svg;
  const std::string command =
      "'" + renderer + "' -o '" + pngPath.string() + "' '" + svgPath.string() + "'";
  const int status = std::system(command.c_str());
  std::filesystem::remove(svgPath);
  if (status != 0) {
    std::filesystem::remove(pngPath);
    throw std::runtime_error("rsvg-convert failed on the chart");
  }
  Picture picture = ReadPng(pngPath);
  std::filesystem::remove(pngPath);
  return picture;
}

// The chart drawn in the middle of a canvas twice its size, so that what it
// draws beyond its own bounds shows: the chart's root element becomes a
// nested viewport that does not clip (overflow visible).
inline std::string CentredOnDoubleCanvas(const std::string& svg, double width, double height) {
  std::string inner = svg;
  const std::size_t declaration = inner.find("?>");
  if (inner.rfind("<?xml", 0) == 0 && declaration != std::string::npos) {
    inner.erase(0, declaration + 2);
  }
  const std::size_t root = inner.find("<svg ");
  if (root == std::string::npos) {
    throw std::runtime_error("no <svg> element in the chart");
  }
  inner.replace(root, 5,
                "<svg x=\"" + std::to_string(width / 2) + "\" y=\"" + std::to_string(height / 2) +
                    "\" overflow=\"visible\" ");
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(2 * width) +
         "\" height=\"" + std::to_string(2 * height) + "\">" + inner + "</svg>\n";
}

}  // namespace zx::testing
