/*
 * Saves RGBA pixels through libpng's simplified API; rgba must hold width * height * 4 bytes.
 */
#include "app/window/png_writer.h"

#include <png.h>

#include <cstring>

namespace app {

bool WritePngBottomUp(const std::string& path, int width, int height,
                      const std::vector<std::uint8_t>& rgba, std::string& error) {
  png_image image;
  // libpng expects the unused fields, its own state pointer among them, to be zero.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  // Format and width decide the row stride: 4 pixels of RGBA make 16 bytes.
  image.format = PNG_FORMAT_RGBA;
  // A negative stride starts at the last row: the image comes out upright.
  png_int_32 stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
  if (!png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), stride, nullptr)) {
    error = "cannot write '" + path + "': " + image.message;
    png_image_free(&image);
    return false;
  }
  return true;
}

}  // namespace app
