/*
 * Measures the label by passing its string and size to TextMetrics.
 */
#include "platform/ui/Text.h"

#include "platform/ui/TextMetrics.h"

Vector2 Text::preferredSize() const {
    return TextMetrics::Measure(text, fontSize);
}
