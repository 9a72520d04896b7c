// DirectWrite::Types::TextLayoutProperties: the text of a layout, its box and the direction lines stack in.
#pragma once

#include <System/Object.h>
#include <System/String.h>

#include <cstdint>

namespace Implementation::DirectWrite {
class TextLayoutProperties;
}

namespace Nimbrel::Core::Graphics::DirectX::DirectWrite::Types {

class TextLayoutProperties : public System::Object {
public:
    // The direction in which the text renderers stack lines.
    enum class VerticalFlowOption : std::int32_t {
        Down = 0,
        Up = 1,
    };

    // Each constructor sets VerticalFlow Down and both flags false.
    TextLayoutProperties(System::String text, float maximumWidth, float maximumHeight);
    // Both maxima 0.
    explicit TextLayoutProperties(System::String text);
    // Text null.
    TextLayoutProperties(float maximumWidth, float maximumHeight);
    // Text null, both maxima 0.
    TextLayoutProperties();

    // The text to lay out.
    System::String get_Text() const { return m_text; }
    void set_Text(System::String value) { m_text = std::move(value); }
    VerticalFlowOption get_VerticalFlow() const noexcept { return m_verticalFlow; }
    void set_VerticalFlow(VerticalFlowOption value) noexcept { m_verticalFlow = value; }
    float get_MaximumWidth() const noexcept { return m_maximumWidth; }
    void set_MaximumWidth(float value) noexcept { m_maximumWidth = value; }
    float get_MaximumHeight() const noexcept { return m_maximumHeight; }
    void set_MaximumHeight(float value) noexcept { m_maximumHeight = value; }
    bool get_HasStrikeThrough() const noexcept { return m_hasStrikeThrough; }
    void set_HasStrikeThrough(bool value) noexcept { m_hasStrikeThrough = value; }
    bool get_HasUnderline() const noexcept { return m_hasUnderline; }
    void set_HasUnderline(bool value) noexcept { m_hasUnderline = value; }

    // Internal: used by the library itself, not part of the public API.

    // Copies every setting into a native record; a null or empty Text leaves its string as it is.
    void SetNativeLayoutProperties(Implementation::DirectWrite::TextLayoutProperties& properties) const;
    // A new native record filled as above.
    Implementation::DirectWrite::TextLayoutProperties get_NativeTextLayoutProperties() const;

private:
    System::String m_text;
    VerticalFlowOption m_verticalFlow = VerticalFlowOption::Down;
    float m_maximumWidth;
    float m_maximumHeight;
    bool m_hasStrikeThrough = false;
    bool m_hasUnderline = false;
};

} // namespace Nimbrel::Core::Graphics::DirectX::DirectWrite::Types
