#include "engine/ui/ITextMetrics.h"

namespace engine {
namespace {

class HalfEmMetrics final : public ITextMetrics {
public:
    float CharacterWidth(char32_t, float fontSize) const override { return 0.5f * fontSize; }
    float LineHeight(float fontSize) const override { return 1.2f * fontSize; }
};

struct MetricsSlot {
    HalfEmMetrics fallback;
    std::unique_ptr<ITextMetrics> custom;
    unsigned generation = 1;
};

MetricsSlot& Slot()
{
    static MetricsSlot slot;
    return slot;
}

} // namespace

const ITextMetrics& TextMetrics::Current()
{
    MetricsSlot& slot = Slot();
    return slot.custom ? *slot.custom : static_cast<const ITextMetrics&>(slot.fallback);
}

void TextMetrics::Set(std::unique_ptr<ITextMetrics> metrics)
{
    MetricsSlot& slot = Slot();
    slot.custom = std::move(metrics);
    ++slot.generation;
}

unsigned TextMetrics::generation() { return Slot().generation; }

} // namespace engine
