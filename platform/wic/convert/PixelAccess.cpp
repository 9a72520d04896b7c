#include "convert/PixelAccess.h"

#include "convert/PaletteMatcher.h"
#include "convert/Rgba.h"
#include "convert/Transfer.h"
#include "formats/PackedSample.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <iterator>

namespace StandIn::Wic {
namespace {

using Role = PixelAccess::Role;

std::uint16_t Load16(const BYTE* at) noexcept { return static_cast<std::uint16_t>(at[0] | at[1] << 8); }

std::uint32_t Load32(const BYTE* at) noexcept
{
    return std::uint32_t{at[0]} | std::uint32_t{at[1]} << 8 | std::uint32_t{at[2]} << 16 | std::uint32_t{at[3]} << 24;
}

void Store16(BYTE* at, std::uint32_t value) noexcept
{
    at[0] = static_cast<BYTE>(value);
    at[1] = static_cast<BYTE>(value >> 8);
}

void Store32(BYTE* at, std::uint32_t value) noexcept
{
    Store16(at, value);
    Store16(at + 2, value >> 16);
}

std::int32_t Rounded(float value, double scale, double lowest, double highest) noexcept
{
    const double scaled = std::nearbyint(static_cast<double>(value) * scale);
    return static_cast<std::int32_t>(std::isnan(scaled) ? 0.0 : std::clamp(scaled, lowest, highest));
}

// Element codings: unsigned 8 and 16 bits, fixed point 3.13 and 8.24, half and single floats.
float ReadUnsigned8(const BYTE* at) noexcept { return static_cast<float>(at[0]) / 255.0f; }
void WriteUnsigned8(BYTE* at, float value) noexcept { at[0] = static_cast<BYTE>(ToUnsigned(value, 255)); }
float ReadUnsigned16(const BYTE* at) noexcept { return static_cast<float>(Load16(at)) / 65535.0f; }
void WriteUnsigned16(BYTE* at, float value) noexcept { Store16(at, ToUnsigned(value, 65535)); }
float ReadFixed16(const BYTE* at) noexcept { return static_cast<float>(static_cast<std::int16_t>(Load16(at))) / 8192.0f; }
void WriteFixed16(BYTE* at, float value) noexcept
{
    Store16(at, static_cast<std::uint32_t>(Rounded(value, 8192.0, -32768.0, 32767.0)));
}
float ReadFixed32(const BYTE* at) noexcept
{
    return static_cast<float>(static_cast<double>(static_cast<std::int32_t>(Load32(at))) / 16777216.0);
}
void WriteFixed32(BYTE* at, float value) noexcept
{
    Store32(at, static_cast<std::uint32_t>(Rounded(value, 16777216.0, -2147483648.0, 2147483647.0)));
}
float ReadHalf(const BYTE* at) noexcept { return HalfToFloat(Load16(at)); }
void WriteHalf(BYTE* at, float value) noexcept { Store16(at, FloatToHalf(value)); }
float ReadFloat(const BYTE* at) noexcept { return std::bit_cast<float>(Load32(at)); }
void WriteFloat(BYTE* at, float value) noexcept { Store32(at, std::bit_cast<std::uint32_t>(value)); }

struct ElementCoding {
    ChannelEncoding encoding;
    UINT bits;
    float (*read)(const BYTE*) noexcept;
    void (*write)(BYTE*, float) noexcept;
};

constexpr ElementCoding elementCodings[] = {
    {ChannelEncoding::Unsigned, 8, ReadUnsigned8, WriteUnsigned8},
    {ChannelEncoding::Unsigned, 16, ReadUnsigned16, WriteUnsigned16},
    {ChannelEncoding::Fixed, 16, ReadFixed16, WriteFixed16},
    {ChannelEncoding::Fixed, 32, ReadFixed32, WriteFixed32},
    {ChannelEncoding::Half, 16, ReadHalf, WriteHalf},
    {ChannelEncoding::Float, 32, ReadFloat, WriteFloat},
};

// The stored order of the named layouts; the n-channel layouts are built from their channel count.
struct LayoutRoles {
    ChannelLayout layout;
    std::array<Role, 9> roles;
};

constexpr Role N = Role::None;
constexpr LayoutRoles layoutRoles[] = {
    {ChannelLayout::Gray, {Role::Gray, N, N, N, N, N, N, N, N}},
    {ChannelLayout::BGR, {Role::Blue, Role::Green, Role::Red, N, N, N, N, N, N}},
    {ChannelLayout::RGB, {Role::Red, Role::Green, Role::Blue, N, N, N, N, N, N}},
    {ChannelLayout::BGRA, {Role::Blue, Role::Green, Role::Red, Role::Alpha, N, N, N, N, N}},
    {ChannelLayout::RGBA, {Role::Red, Role::Green, Role::Blue, Role::Alpha, N, N, N, N, N}},
    {ChannelLayout::CMYK, {Role::Cyan, Role::Magenta, Role::Yellow, Role::Black, N, N, N, N, N}},
    {ChannelLayout::CMYKA, {Role::Cyan, Role::Magenta, Role::Yellow, Role::Black, Role::Alpha, N, N, N, N}},
};

// Anonymous channels: the first three stand for red, green and blue; the alpha variant's last is alpha.
std::array<Role, 9> ChannelRoles(const PixelFormatDescription& format)
{
    std::array<Role, 9> roles{};
    roles.fill(N);
    const bool alpha = format.layout == ChannelLayout::ChannelsAlpha;
    const UINT count = std::min<UINT>(format.channelCount, roles.size());
    const UINT colours = alpha ? count - 1 : count;
    constexpr Role colourRoles[] = {Role::Red, Role::Green, Role::Blue};
    for (UINT index = 0; index < std::min<UINT>(colours, 3); ++index)
        roles[index] = colourRoles[index];
    if (alpha && count != 0)
        roles[count - 1] = Role::Alpha;
    return roles;
}

// Packed words. Channels are red, green, blue, alpha in the format's own domain.
using Channels = float[4];

float Field(std::uint32_t word, unsigned shift, unsigned bits) noexcept
{
    return static_cast<float>((word >> shift) & ((1u << bits) - 1)) / static_cast<float>((1u << bits) - 1);
}

std::uint32_t Put(float value, unsigned shift, unsigned bits) noexcept { return ToUnsigned(value, (1u << bits) - 1) << shift; }

void ReadBgr555(const BYTE* at, Channels& c) noexcept
{
    const std::uint32_t w = Load16(at);
    c[0] = Field(w, 10, 5), c[1] = Field(w, 5, 5), c[2] = Field(w, 0, 5), c[3] = 1.0f;
}
void WriteBgr555(BYTE* at, const Channels& c) noexcept { Store16(at, Put(c[0], 10, 5) | Put(c[1], 5, 5) | Put(c[2], 0, 5)); }

void ReadBgr565(const BYTE* at, Channels& c) noexcept
{
    const std::uint32_t w = Load16(at);
    c[0] = Field(w, 11, 5), c[1] = Field(w, 5, 6), c[2] = Field(w, 0, 5), c[3] = 1.0f;
}
void WriteBgr565(BYTE* at, const Channels& c) noexcept { Store16(at, Put(c[0], 11, 5) | Put(c[1], 5, 6) | Put(c[2], 0, 5)); }

void ReadBgra5551(const BYTE* at, Channels& c) noexcept
{
    const std::uint32_t w = Load16(at);
    c[0] = Field(w, 10, 5), c[1] = Field(w, 5, 5), c[2] = Field(w, 0, 5), c[3] = Field(w, 15, 1);
}
void WriteBgra5551(BYTE* at, const Channels& c) noexcept
{
    Store16(at, Put(c[0], 10, 5) | Put(c[1], 5, 5) | Put(c[2], 0, 5) | Put(c[3], 15, 1));
}

void ReadBgr101010(const BYTE* at, Channels& c) noexcept
{
    const std::uint32_t w = Load32(at);
    c[0] = Field(w, 20, 10), c[1] = Field(w, 10, 10), c[2] = Field(w, 0, 10), c[3] = 1.0f;
}
void WriteBgr101010(BYTE* at, const Channels& c) noexcept
{
    Store32(at, Put(c[0], 20, 10) | Put(c[1], 10, 10) | Put(c[2], 0, 10));
}

void ReadRgba1010102(const BYTE* at, Channels& c) noexcept
{
    const std::uint32_t w = Load32(at);
    c[0] = Field(w, 0, 10), c[1] = Field(w, 10, 10), c[2] = Field(w, 20, 10), c[3] = Field(w, 30, 2);
}
void WriteRgba1010102(BYTE* at, const Channels& c) noexcept
{
    Store32(at, Put(c[0], 0, 10) | Put(c[1], 10, 10) | Put(c[2], 20, 10) | Put(c[3], 30, 2));
}

// Extended range: a colour value v stands for (v - 384) / 510.
float ExtendedField(std::uint32_t word, unsigned shift) noexcept
{
    return (static_cast<float>((word >> shift) & 0x3FFu) - 384.0f) / 510.0f;
}
std::uint32_t PutExtended(float value, unsigned shift) noexcept
{
    return static_cast<std::uint32_t>(Rounded(value, 510.0, -384.0, 639.0) + 384) << shift;
}
void ReadRgba1010102XR(const BYTE* at, Channels& c) noexcept
{
    const std::uint32_t w = Load32(at);
    c[0] = ExtendedField(w, 0), c[1] = ExtendedField(w, 10), c[2] = ExtendedField(w, 20), c[3] = Field(w, 30, 2);
}
void WriteRgba1010102XR(BYTE* at, const Channels& c) noexcept
{
    Store32(at, PutExtended(c[0], 0) | PutExtended(c[1], 10) | PutExtended(c[2], 20) | Put(c[3], 30, 2));
}

// Red, green, blue 8-bit mantissas sharing an exponent byte biased by 128:
// value = mantissa * 2^(exponent - 128 - 8); an exponent byte of 0 is black.
struct Rgbe {
    static constexpr int ExponentBias = 128;
    static constexpr int MantissaBits = 8;
    static constexpr int LargestExponent = 255 - ExponentBias;
    // Smaller colours are stored as black.
    static constexpr float Smallest = 1e-32f;
};

void ReadRgbe(const BYTE* at, Channels& c) noexcept
{
    const float scale =
        at[3] == 0 ? 0.0f : std::ldexp(1.0f, static_cast<int>(at[3]) - Rgbe::ExponentBias - Rgbe::MantissaBits);
    c[0] = at[0] * scale, c[1] = at[1] * scale, c[2] = at[2] * scale, c[3] = 1.0f;
}
void WriteRgbe(BYTE* at, const Channels& c) noexcept
{
    const float largest = std::max({c[0], c[1], c[2], 0.0f});
    int exponent = 0;
    const float mantissa = std::frexp(largest, &exponent);
    if (!(largest >= Rgbe::Smallest) || exponent > Rgbe::LargestExponent) {
        std::memset(at, 0, 4);
        return;
    }
    const float scale = std::ldexp(mantissa, Rgbe::MantissaBits) / largest;
    for (int channel = 0; channel < 3; ++channel)
        at[channel] = static_cast<BYTE>(std::clamp(c[channel] * scale + 0.5f, 0.0f, 255.0f));
    at[3] = static_cast<BYTE>(exponent + Rgbe::ExponentBias);
}

struct PackedCoding {
    ChannelLayout layout;
    void (*read)(const BYTE*, Channels&) noexcept;
    void (*write)(BYTE*, const Channels&) noexcept;
};

constexpr PackedCoding packedCodings[] = {
    {ChannelLayout::BGR555, ReadBgr555, WriteBgr555},
    {ChannelLayout::BGR565, ReadBgr565, WriteBgr565},
    {ChannelLayout::BGRA5551, ReadBgra5551, WriteBgra5551},
    {ChannelLayout::BGR101010, ReadBgr101010, WriteBgr101010},
    {ChannelLayout::RGBA1010102, ReadRgba1010102, WriteRgba1010102},
    {ChannelLayout::RGBE, ReadRgbe, WriteRgbe},
};

constexpr PackedCoding extendedRangeCoding{ChannelLayout::RGBA1010102, ReadRgba1010102XR, WriteRgba1010102XR};

// Luma of the colour channels, with the weights of the 8-bit direct conversions.
float Luma(const Channels& c) noexcept
{
    constexpr float whole = 1u << LumaWeights::Shift;
    return (LumaWeights::Red * c[0] + LumaWeights::Green * c[1] + LumaWeights::Blue * c[2]) / whole;
}

bool IsLinear(const PixelFormatDescription& format) noexcept
{
    return format.encoding == ChannelEncoding::Fixed || format.encoding == ChannelEncoding::Half ||
           format.encoding == ChannelEncoding::Float || format.layout == ChannelLayout::RGBE;
}

} // namespace

PixelAccess::PixelAccess(const PixelFormatDescription& format) noexcept : m_format(&format), m_linear(IsLinear(format)) {}

PixelAccess::PixelAccess(PixelAccess&&) noexcept = default;
PixelAccess& PixelAccess::operator=(PixelAccess&&) noexcept = default;
PixelAccess::~PixelAccess() = default;

std::optional<PixelAccess> PixelAccess::For(const PixelFormatDescription& format, std::span<const WICColor> palette)
{
    if (format.bitsPerPixel == 0)
        return std::nullopt;
    PixelAccess access(format);
    bool ready = false;
    if (IsIndexed(format))
        ready = access.UsePalette(palette);
    else if (format.encoding == ChannelEncoding::Packed)
        ready = access.UsePacked();
    else if (format.bitsPerChannel < 8)
        ready = format.layout == ChannelLayout::Gray; // sub-byte gray is read bit by bit
    else
        ready = access.UseElements();
    return ready ? std::optional<PixelAccess>(std::move(access)) : std::nullopt;
}

bool PixelAccess::UsePalette(std::span<const WICColor> palette)
{
    // Entries the indices cannot reach take no part.
    m_palette = palette.first(std::min<std::size_t>(palette.size(), std::size_t{1} << m_format->bitsPerPixel));
    m_matcher = std::make_unique<PaletteMatcher>(m_palette);
    return true;
}

bool PixelAccess::UsePacked()
{
    const auto found = std::find_if(std::begin(packedCodings), std::end(packedCodings),
                                    [&](const PackedCoding& row) { return row.layout == m_format->layout; });
    if (found == std::end(packedCodings))
        return false;
    const bool extended = m_format->guid == GUID_WICPixelFormat32bppRGBA1010102XR;
    const PackedCoding& coding = extended ? extendedRangeCoding : *found;
    m_packed = Packed{coding.read, coding.write};
    return true;
}

bool PixelAccess::UseElements()
{
    const auto coding = std::find_if(std::begin(elementCodings), std::end(elementCodings), [&](const ElementCoding& row) {
        return row.encoding == m_format->encoding && row.bits == m_format->bitsPerChannel;
    });
    if (coding == std::end(elementCodings))
        return false;
    const auto named = std::find_if(std::begin(layoutRoles), std::end(layoutRoles),
                                    [&](const LayoutRoles& row) { return row.layout == m_format->layout; });
    const std::array<Role, 9> roles = named != std::end(layoutRoles) ? named->roles : ChannelRoles(*m_format);
    m_elements = Elements{Element{coding->read, coding->write, coding->bits / 8}, m_format->bitsPerPixel / coding->bits, roles};
    return true;
}

bool PixelAccess::KeepsAlpha() const noexcept { return m_format->hasAlpha || IsIndexed(*m_format); }

void PixelAccess::ReadElements(const BYTE* pixel, float (&channels)[4]) const
{
    float byRole[10] = {0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    bool gray = false;
    bool cmyk = false;
    for (UINT index = 0; index < m_elements->perPixel; ++index) {
        const Role role = m_elements->roles[index];
        if (role == Role::None)
            continue;
        byRole[static_cast<int>(role)] = m_elements->element.read(pixel + index * m_elements->element.bytes);
        gray = gray || role == Role::Gray;
        cmyk = cmyk || role == Role::Black;
    }
    const float alpha = byRole[static_cast<int>(Role::Alpha)];
    if (gray) {
        const float y = byRole[static_cast<int>(Role::Gray)];
        channels[0] = channels[1] = channels[2] = y;
    } else if (cmyk) {
        const float white = 1.0f - byRole[static_cast<int>(Role::Black)];
        for (int channel = 0; channel < 3; ++channel)
            channels[channel] = (1.0f - byRole[static_cast<int>(Role::Cyan) + channel]) * white;
    } else {
        for (int channel = 0; channel < 3; ++channel)
            channels[channel] = byRole[channel];
    }
    channels[3] = alpha;
}

void PixelAccess::WriteElements(BYTE* pixel, const float (&channels)[4]) const
{
    float byRole[10] = {channels[0], channels[1], channels[2], channels[3], Luma(channels), 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    const float largest = std::clamp(std::max({channels[0], channels[1], channels[2]}), 0.0f, 1.0f);
    const float black = 1.0f - largest;
    byRole[static_cast<int>(Role::Black)] = black;
    for (int channel = 0; channel < 3; ++channel)
        byRole[static_cast<int>(Role::Cyan) + channel] = largest > 0.0f ? 1.0f - std::clamp(channels[channel], 0.0f, 1.0f) / largest : 0.0f;
    for (UINT index = 0; index < m_elements->perPixel; ++index) {
        const Role role = m_elements->roles[index];
        m_elements->element.write(pixel + index * m_elements->element.bytes, role == Role::None ? 0.0f : byRole[static_cast<int>(role)]);
    }
}

void PixelAccess::ReadNative(const BYTE* row, UINT x, float (&channels)[4]) const
{
    const UINT64 byte = UINT64{x} * m_format->bitsPerPixel / 8;
    if (m_elements) {
        ReadElements(row + byte, channels);
    } else if (m_packed) {
        m_packed->read(row + byte, channels);
    } else {
        const UINT bits = m_format->bitsPerChannel;
        const float y = static_cast<float>(PackedSample(row, x, bits)) / static_cast<float>((1u << bits) - 1);
        channels[0] = channels[1] = channels[2] = y;
        channels[3] = 1.0f;
    }
}

void PixelAccess::WriteNative(BYTE* row, UINT x, const float (&channels)[4]) const
{
    const UINT64 byte = UINT64{x} * m_format->bitsPerPixel / 8;
    if (m_elements) {
        WriteElements(row + byte, channels);
    } else if (m_packed) {
        m_packed->write(row + byte, channels);
    } else {
        const UINT bits = m_format->bitsPerChannel;
        PutPackedSample(row, x, bits, ToUnsigned(Luma(channels), (1u << bits) - 1));
    }
}

void PixelAccess::ReadIndexedRow(const BYTE* row, UINT width, Rgba* pixels) const
{
    const UINT bits = m_format->bitsPerPixel;
    for (UINT x = 0; x < width; ++x) {
        const UINT index = bits == 8 ? row[x] : PackedSample(row, x, bits);
        pixels[x] = index < m_palette.size() ? FromColour(m_palette[index]) : Rgba{};
    }
}

void PixelAccess::WriteIndexedRow(const Rgba* pixels, UINT width, BYTE* row) const
{
    const UINT bits = m_format->bitsPerPixel;
    for (UINT x = 0; x < width; ++x) {
        const UINT index = m_matcher->Match(ToColour(pixels[x]));
        if (bits == 8)
            row[x] = static_cast<BYTE>(index);
        else
            PutPackedSample(row, x, bits, index & ((1u << bits) - 1));
    }
}

void PixelAccess::ReadRow(const BYTE* row, UINT width, Rgba* pixels, bool keepAlpha) const
{
    if (IsIndexed(*m_format)) {
        ReadIndexedRow(row, width, pixels);
        return;
    }
    const bool unpremultiply = m_format->premultiplied && keepAlpha;
    for (UINT x = 0; x < width; ++x) {
        float c[4];
        ReadNative(row, x, c);
        if (unpremultiply) {
            const float scale = c[3] > 0.0f ? 1.0f / c[3] : 0.0f;
            c[0] *= scale, c[1] *= scale, c[2] *= scale;
        }
        if (m_linear)
            c[0] = LinearToSrgb(c[0]), c[1] = LinearToSrgb(c[1]), c[2] = LinearToSrgb(c[2]);
        pixels[x] = Rgba{c[0], c[1], c[2], c[3]};
    }
}

void PixelAccess::WriteRow(const Rgba* pixels, UINT width, BYTE* row) const
{
    // Sub-byte formats are assembled bit by bit into cleared bytes.
    if (m_format->bitsPerPixel < 8)
        std::memset(row, 0, static_cast<std::size_t>(RowBytes(*m_format, width)));
    if (IsIndexed(*m_format)) {
        WriteIndexedRow(pixels, width, row);
        return;
    }
    // Gray is the luma of the sRGB values, so that every gray format holds the same shade.
    const bool gray = m_format->layout == ChannelLayout::Gray;
    for (UINT x = 0; x < width; ++x) {
        const Rgba& pixel = pixels[x];
        float c[4] = {pixel.r, pixel.g, pixel.b, pixel.a};
        if (gray)
            c[0] = c[1] = c[2] = Luma(c);
        if (m_linear)
            c[0] = SrgbToLinear(c[0]), c[1] = SrgbToLinear(c[1]), c[2] = SrgbToLinear(c[2]);
        if (m_format->premultiplied)
            c[0] *= c[3], c[1] *= c[3], c[2] *= c[3];
        WriteNative(row, x, c);
    }
}

} // namespace StandIn::Wic
