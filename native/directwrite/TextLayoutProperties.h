// Implementation::DirectWrite::TextLayoutProperties: the text of one layout, its box and line direction.
#pragma once

#include <dwrite.h>

#include <string>

namespace Implementation::DirectWrite {

class TextLayoutProperties {
public:
    // The direction in which the text renderers stack lines, by the managed VerticalFlowOption's numbers.
    enum VerticalFlowDirection : UINT32 { Down = 0, Up = 1 };

    // Each constructor but the copy sets the flow Down and both flags false. The maxima are taken
    // width first.
    TextLayoutProperties();
    TextLayoutProperties(float maximumWidth, float maximumHeight);
    explicit TextLayoutProperties(const std::wstring& layoutString);
    TextLayoutProperties(const std::wstring& layoutString, float maximumWidth, float maximumHeight);
    TextLayoutProperties(const TextLayoutProperties& src);
    TextLayoutProperties& operator=(const TextLayoutProperties& rhs);
    ~TextLayoutProperties();

    const std::wstring& layoutString() const noexcept { return m_layoutString; }
    void setLayoutString(const std::wstring& value) { m_layoutString = value; }
    VerticalFlowDirection verticalFlowDirection() const noexcept { return m_verticalFlowDirection; }
    void setVerticalFlowDirection(VerticalFlowDirection value) noexcept { m_verticalFlowDirection = value; }
    float maximumHeight() const noexcept { return m_maximumHeight; }
    void setMaximumHeight(float value) noexcept { m_maximumHeight = value; }
    float maximumWidth() const noexcept { return m_maximumWidth; }
    void setMaximumWidth(float value) noexcept { m_maximumWidth = value; }
    bool hasUnderline() const noexcept { return m_hasUnderline; }
    void setHasUnderline(bool value) noexcept { m_hasUnderline = value; }
    bool hasStrikethrough() const noexcept { return m_hasStrikethrough; }
    void setHasStrikethrough(bool value) noexcept { m_hasStrikethrough = value; }

private:
    std::wstring m_layoutString;
    VerticalFlowDirection m_verticalFlowDirection;
    float m_maximumHeight;
    float m_maximumWidth;
    bool m_hasUnderline;
    bool m_hasStrikethrough;
};

} // namespace Implementation::DirectWrite
