// Any bytes as a receiver image (the first byte picks the model and the
// medium): what reads builds an image that reads back the same.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "image/image_builder.h"
#include "image/image_reader.h"
#include "list/channel_list.h"
#include "platform/error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orbilog;
  if (size == 0)
    return 0;
  const auto model = static_cast<DeviceModel>(data[0] % kDeviceModelCount);
  const int medium = (data[0] / kDeviceModelCount) % 2;
  std::string_view image(reinterpret_cast<const char*>(data + 1), size - 1);
  SatelliteTree tree;
  try {
    tree = ReadReceiverImage(image, model, medium);
  } catch (const Error&) {
    return 0;
  }
  ImageBytes rebuilt = BuildReceiverImage(tree, model, medium);
  if (rebuilt.size() != image.size())
    std::abort();
  std::string_view again(reinterpret_cast<const char*>(rebuilt.data()), rebuilt.size());
  SatelliteTree back = ReadReceiverImage(again, model, medium);
  if (FormatChannelList(back, model) != FormatChannelList(tree, model))
    std::abort();
  return 0;
}
