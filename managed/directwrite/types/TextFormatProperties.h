// DirectWrite::Types::TextFormatProperties: the font and paragraph settings of a text format.
#pragma once

#include "TextFontProperties.h"

#include <System/Windows/FlowDirection.h>
#include <System/Windows/TextAlignment.h>
#include <System/Windows/TextTrimming.h>
#include <System/Windows/TextWrapping.h>

#include <cstdint>

namespace Implementation::DirectWrite {
class TextFormatProperties;
}

namespace Nimbrel::Core::Graphics::DirectX::DirectWrite::Types {

class TextFormatProperties : public TextFontProperties {
public:
    // How lines are spaced.
    struct LineSpacingOption {
        // The platform's line-spacing methods, by the same numbers.
        enum class SpacingMethodOption : std::int32_t {
            Default = 0,
            Uniform = 1,
        };

        LineSpacingOption() noexcept = default;
        LineSpacingOption(SpacingMethodOption spacing, float value, float baseline) noexcept
            : SpacingMethod(spacing), Value(value), Baseline(baseline)
        {
        }

        SpacingMethodOption SpacingMethod = SpacingMethodOption::Default;
        // The distance from one baseline to the next (Uniform only).
        float Value = 0.0F;
        // The distance from the top of a line to its baseline (Uniform only).
        float Baseline = 0.0F;
    };

    // Where overflowing text is cut.
    struct TrimmingOption {
        // The platform's trimming granularities, by the same numbers.
        enum class GranularityOption : std::int32_t {
            None = 0,
            Character = 1,
            Word = 2,
        };

        TrimmingOption() noexcept = default;
        TrimmingOption(GranularityOption option, std::uint32_t delimiter, std::uint32_t count) noexcept
            : Granularity(option), Delimiter(delimiter), DelimiterCount(count)
        {
        }
        // A delimiter count of 0.
        TrimmingOption(GranularityOption option, std::uint32_t delimiter) noexcept
            : TrimmingOption(option, delimiter, 0)
        {
        }

        GranularityOption Granularity = GranularityOption::None;
        // A UTF-32 code point.
        std::uint32_t Delimiter = 0;
        std::uint32_t DelimiterCount = 0;
    };

    // The direction in which lines follow each other. Every value reaches the platform as top to
    // bottom, so none moves drawn text; right-to-left text is the ReadingDirection's.
    enum class FlowDirectionOption : std::int32_t {
        TopToBottom = 0,
        LeftToRight = 1,
        RightToLeft = 2,
    };

    // The direction in which the text renderers stack lines.
    enum class VerticalFlowOption : std::int32_t {
        Down = 0,
        Up = 1,
    };

    // The platform's paragraph alignments, by the same numbers.
    enum class ParagraphAlignmentOption : std::int32_t {
        Near = 0,
        Far = 1,
        Center = 2,
    };

    // The platform's reading directions, by the same numbers.
    enum class ReadingDirectionOption : std::int32_t {
        LeftToRight = 0,
        RightToLeft = 1,
    };

    // The platform's text alignments, by the same numbers.
    enum class TextAlignmentOption : std::int32_t {
        Leading = 0,
        Trailing = 1,
        Center = 2,
    };

    // The platform's word wrappings, by the same numbers.
    enum class WordWrappingOption : std::int32_t {
        Wrap = 0,
        NoWrap = 1,
    };

    // The font part as in TextFontProperties; the paragraph part: TopToBottom, Down, Near,
    // LeftToRight, Leading, NoWrap, tab stop 0, default line spacing, no trimming.
    TextFormatProperties(System::String fontFamily, System::String localeName, float size, FontWeightOption weight,
                         FontStyleOption style, FontStretchOption stretch);
    TextFormatProperties(System::String fontFamily, System::String localeName, float size);
    TextFormatProperties(System::String fontFamily, System::String localeName);
    explicit TextFormatProperties(System::String fontFamily);

    LineSpacingOption get_LineSpacing() const noexcept { return m_lineSpacing; }
    void set_LineSpacing(LineSpacingOption value) noexcept { m_lineSpacing = value; }
    FlowDirectionOption get_FlowDirection() const noexcept { return m_flowDirection; }
    void set_FlowDirection(FlowDirectionOption value) noexcept { m_flowDirection = value; }
    VerticalFlowOption get_VerticalFlow() const noexcept { return m_verticalFlow; }
    void set_VerticalFlow(VerticalFlowOption value) noexcept { m_verticalFlow = value; }
    ParagraphAlignmentOption get_ParagraphAlignment() const noexcept { return m_paragraphAlignment; }
    void set_ParagraphAlignment(ParagraphAlignmentOption value) noexcept { m_paragraphAlignment = value; }
    ReadingDirectionOption get_ReadingDirection() const noexcept { return m_readingDirection; }
    void set_ReadingDirection(ReadingDirectionOption value) noexcept { m_readingDirection = value; }
    TextAlignmentOption get_TextAlignment() const noexcept { return m_textAlignment; }
    void set_TextAlignment(TextAlignmentOption value) noexcept { m_textAlignment = value; }
    WordWrappingOption get_WordWrapping() const noexcept { return m_wordWrapping; }
    void set_WordWrapping(WordWrappingOption value) noexcept { m_wordWrapping = value; }
    TrimmingOption get_Trimming() const noexcept { return m_trimming; }
    void set_Trimming(TrimmingOption value) noexcept { m_trimming = value; }
    float get_IncrementalTabStop() const noexcept { return m_incrementalTabStop; }
    void set_IncrementalTabStop(float value) noexcept { m_incrementalTabStop = value; }

    // RightToLeft gives RightToLeft, any other direction LeftToRight.
    static FlowDirectionOption ConvertFlowDirection(System::Windows::FlowDirection direction);
    // Center gives Center, Justify Trailing, Right and Left (and any other value) Leading.
    static TextAlignmentOption ConvertTextAlignment(System::Windows::TextAlignment alignment);
    // Wrap and WrapWithOverflow give Wrap, any other value NoWrap.
    static WordWrappingOption ConvertTextWrapping(System::Windows::TextWrapping wrapping);
    // CharacterEllipsis and WordEllipsis cut at characters or words, any other value not at all; no
    // delimiter.
    static TrimmingOption ConvertTextTrimming(System::Windows::TextTrimming trimming);

    // Internal: used by the library itself, not part of the public API.

    // Fills every field of a native record; its font collection ends empty.
    void SetNativeFormatProperties(Implementation::DirectWrite::TextFormatProperties& properties) const;
    // A new native record filled as above.
    Implementation::DirectWrite::TextFormatProperties get_NativeFormatProperties() const;

private:
    LineSpacingOption m_lineSpacing;
    FlowDirectionOption m_flowDirection = FlowDirectionOption::TopToBottom;
    VerticalFlowOption m_verticalFlow = VerticalFlowOption::Down;
    ParagraphAlignmentOption m_paragraphAlignment = ParagraphAlignmentOption::Near;
    ReadingDirectionOption m_readingDirection = ReadingDirectionOption::LeftToRight;
    TextAlignmentOption m_textAlignment = TextAlignmentOption::Leading;
    WordWrappingOption m_wordWrapping = WordWrappingOption::NoWrap;
    TrimmingOption m_trimming;
    float m_incrementalTabStop = 0.0F;
};

} // namespace Nimbrel::Core::Graphics::DirectX::DirectWrite::Types
