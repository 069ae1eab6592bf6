#pragma once

#include "editor/BaseEditor.h"
#include "processor/OstrelProcessor.h"

namespace QMA
{
/** The front panel. Its places are those that tools/artwork draws for. */
class OstrelEditor final : public BaseEditor
{
public:
    explicit OstrelEditor(OstrelProcessor& owner);
};
} // namespace QMA
