// Result codes of the platform services, with their published values.
#pragma once

#include "wtypesbase.h"

namespace platform_detail {
// Turns a published 32-bit pattern into the signed HRESULT type. The failure literals have the top
// bit set, so they are unsigned and exceed the signed range; the explicit cast keeps the bits and
// yields a negative number, which is what a sign test for failure relies on. For example
// 0x80004005 becomes -2147467259. It is constexpr, so the constants built from it can serve as
// case labels and in static assertions.
constexpr HRESULT hresult(std::uint32_t bits) noexcept { return static_cast<HRESULT>(bits); }
}

// Zero and positive values count as success and negative ones as failure, so the two success codes
// are plain integers and need no bit conversion.
inline constexpr HRESULT S_OK = 0;
// Also a success: a sign test accepts it just as it does S_OK. A caller that must tell the two
// apart has to compare with S_OK or S_FALSE explicitly, and treating the result as a boolean
// reverses the meaning, because S_OK is 0 and this is 1.
inline constexpr HRESULT S_FALSE = 1;

// The top bit marks failure, the low 16 bits hold the code and the bits between name the facility
// that defines it. Here the facility is 0 and the code is 0xFFFF.
inline constexpr HRESULT E_UNEXPECTED = platform_detail::hresult(0x8000FFFF);
inline constexpr HRESULT E_NOTIMPL = platform_detail::hresult(0x80004001);
inline constexpr HRESULT E_NOINTERFACE = platform_detail::hresult(0x80004002);
inline constexpr HRESULT E_POINTER = platform_detail::hresult(0x80004003);
inline constexpr HRESULT E_ABORT = platform_detail::hresult(0x80004004);
inline constexpr HRESULT E_FAIL = platform_detail::hresult(0x80004005);
// Facility 7 wraps a Win32 error number in the low 16 bits, here 5. The values down to the
// arithmetic overflow code follow this pattern: 0x57 in E_INVALIDARG is Win32 error 87.
inline constexpr HRESULT E_ACCESSDENIED = platform_detail::hresult(0x80070005);
inline constexpr HRESULT E_HANDLE = platform_detail::hresult(0x80070006);
inline constexpr HRESULT E_OUTOFMEMORY = platform_detail::hresult(0x8007000E);
inline constexpr HRESULT E_INVALIDARG = platform_detail::hresult(0x80070057);
// Win32 error 534 (0x216) in the same wrapping. WINCODEC_ERR_VALUEOVERFLOW below is defined from
// this constant, so it must stay declared ahead of it.
inline constexpr HRESULT INTSAFE_E_ARITHMETIC_OVERFLOW = platform_detail::hresult(0x80070216);

inline constexpr HRESULT CLASS_E_NOAGGREGATION = platform_detail::hresult(0x80040110);
inline constexpr HRESULT REGDB_E_CLASSNOTREG = platform_detail::hresult(0x80040154);
inline constexpr HRESULT CO_E_NOTINITIALIZED = platform_detail::hresult(0x800401F0);
// A failure by sign, but from CoInitializeEx it means the thread already has COM running under a
// different concurrency model. Such a call must not be balanced with CoUninitialize.
inline constexpr HRESULT RPC_E_CHANGED_MODE = platform_detail::hresult(0x80010106);

inline constexpr HRESULT DISP_E_TYPEMISMATCH = platform_detail::hresult(0x80020005);
inline constexpr HRESULT DISP_E_BADVARTYPE = platform_detail::hresult(0x80020008);
// Distinct from INTSAFE_E_ARITHMETIC_OVERFLOW: this one is facility 2, code 0x0A, so a check for
// one overflow code does not catch the other.
inline constexpr HRESULT DISP_E_OVERFLOW = platform_detail::hresult(0x8002000A);

// Storage errors use facility 3 with their own codes. Some low halves match a general error, yet
// the full values differ: STG_E_ACCESSDENIED is 0x80030005 while E_ACCESSDENIED is 0x80070005.
// Compare whole values, never just the low 16 bits.
inline constexpr HRESULT STG_E_INVALIDFUNCTION = platform_detail::hresult(0x80030001);
inline constexpr HRESULT STG_E_FILENOTFOUND = platform_detail::hresult(0x80030002);
inline constexpr HRESULT STG_E_ACCESSDENIED = platform_detail::hresult(0x80030005);
inline constexpr HRESULT STG_E_INSUFFICIENTMEMORY = platform_detail::hresult(0x80030008);
inline constexpr HRESULT STG_E_INVALIDPOINTER = platform_detail::hresult(0x80030009);
inline constexpr HRESULT STG_E_WRITEFAULT = platform_detail::hresult(0x8003001D);
inline constexpr HRESULT STG_E_READFAULT = platform_detail::hresult(0x8003001E);
inline constexpr HRESULT STG_E_LOCKVIOLATION = platform_detail::hresult(0x80030021);
inline constexpr HRESULT STG_E_INVALIDPARAMETER = platform_detail::hresult(0x80030057);
inline constexpr HRESULT STG_E_MEDIUMFULL = platform_detail::hresult(0x80030070);
inline constexpr HRESULT STG_E_INVALIDFLAG = platform_detail::hresult(0x800300FF);
inline constexpr HRESULT STG_E_REVERTED = platform_detail::hresult(0x80030102);

// Imaging component.
inline constexpr HRESULT WINCODEC_ERR_GENERIC_ERROR = E_FAIL;
// The aliases in this group are equal to the general codes, not merely similar. A switch that
// lists both names of a pair, such as this one and E_INVALIDARG, fails to compile with a duplicate
// case, and a logged value cannot tell which name was used.
inline constexpr HRESULT WINCODEC_ERR_INVALIDPARAMETER = E_INVALIDARG;
inline constexpr HRESULT WINCODEC_ERR_OUTOFMEMORY = E_OUTOFMEMORY;
inline constexpr HRESULT WINCODEC_ERR_NOTIMPLEMENTED = E_NOTIMPL;
inline constexpr HRESULT WINCODEC_ERR_ABORTED = E_ABORT;
inline constexpr HRESULT WINCODEC_ERR_ACCESSDENIED = E_ACCESSDENIED;
inline constexpr HRESULT WINCODEC_ERR_VALUEOVERFLOW = INTSAFE_E_ARITHMETIC_OVERFLOW;
// From here the imaging codes have values of their own, with upper half 0x8898 and low halves
// starting at 0x2F. The numbering has gaps, for example from 0x2F46 to 0x2F48, so a code cannot be
// derived by counting from its neighbour.
inline constexpr HRESULT WINCODEC_ERR_WRONGSTATE = platform_detail::hresult(0x88982F04);
inline constexpr HRESULT WINCODEC_ERR_VALUEOUTOFRANGE = platform_detail::hresult(0x88982F05);
inline constexpr HRESULT WINCODEC_ERR_UNKNOWNIMAGEFORMAT = platform_detail::hresult(0x88982F07);
inline constexpr HRESULT WINCODEC_ERR_UNSUPPORTEDVERSION = platform_detail::hresult(0x88982F0B);
inline constexpr HRESULT WINCODEC_ERR_NOTINITIALIZED = platform_detail::hresult(0x88982F0C);
inline constexpr HRESULT WINCODEC_ERR_ALREADYLOCKED = platform_detail::hresult(0x88982F0D);
inline constexpr HRESULT WINCODEC_ERR_PROPERTYNOTFOUND = platform_detail::hresult(0x88982F40);
inline constexpr HRESULT WINCODEC_ERR_PROPERTYNOTSUPPORTED = platform_detail::hresult(0x88982F41);
inline constexpr HRESULT WINCODEC_ERR_PROPERTYSIZE = platform_detail::hresult(0x88982F42);
inline constexpr HRESULT WINCODEC_ERR_CODECPRESENT = platform_detail::hresult(0x88982F43);
inline constexpr HRESULT WINCODEC_ERR_CODECNOTHUMBNAIL = platform_detail::hresult(0x88982F44);
inline constexpr HRESULT WINCODEC_ERR_PALETTEUNAVAILABLE = platform_detail::hresult(0x88982F45);
inline constexpr HRESULT WINCODEC_ERR_CODECTOOMANYSCANLINES = platform_detail::hresult(0x88982F46);
inline constexpr HRESULT WINCODEC_ERR_INTERNALERROR = platform_detail::hresult(0x88982F48);
inline constexpr HRESULT WINCODEC_ERR_SOURCERECTDOESNOTMATCHDIMENSIONS = platform_detail::hresult(0x88982F49);
inline constexpr HRESULT WINCODEC_ERR_COMPONENTNOTFOUND = platform_detail::hresult(0x88982F50);
inline constexpr HRESULT WINCODEC_ERR_IMAGESIZEOUTOFRANGE = platform_detail::hresult(0x88982F51);
inline constexpr HRESULT WINCODEC_ERR_TOOMUCHMETADATA = platform_detail::hresult(0x88982F52);
inline constexpr HRESULT WINCODEC_ERR_BADIMAGE = platform_detail::hresult(0x88982F60);
inline constexpr HRESULT WINCODEC_ERR_BADHEADER = platform_detail::hresult(0x88982F61);
inline constexpr HRESULT WINCODEC_ERR_FRAMEMISSING = platform_detail::hresult(0x88982F62);
inline constexpr HRESULT WINCODEC_ERR_BADMETADATAHEADER = platform_detail::hresult(0x88982F63);
inline constexpr HRESULT WINCODEC_ERR_BADSTREAMDATA = platform_detail::hresult(0x88982F70);
inline constexpr HRESULT WINCODEC_ERR_STREAMWRITE = platform_detail::hresult(0x88982F71);
inline constexpr HRESULT WINCODEC_ERR_STREAMREAD = platform_detail::hresult(0x88982F72);
inline constexpr HRESULT WINCODEC_ERR_STREAMNOTAVAILABLE = platform_detail::hresult(0x88982F73);
// Direct2D reuses this exact value for D2DERR_UNSUPPORTED_PIXEL_FORMAT, so the result alone does
// not say which of the two components rejected the format.
inline constexpr HRESULT WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT = platform_detail::hresult(0x88982F80);
inline constexpr HRESULT WINCODEC_ERR_UNSUPPORTEDOPERATION = platform_detail::hresult(0x88982F81);
inline constexpr HRESULT WINCODEC_ERR_INVALIDREGISTRATION = platform_detail::hresult(0x88982F8A);
inline constexpr HRESULT WINCODEC_ERR_COMPONENTINITIALIZEFAILURE = platform_detail::hresult(0x88982F8B);
// Not the same value as D2DERR_INSUFFICIENT_BUFFER, which is a wrapped Win32 error. Code that
// handles both components has to test for both.
inline constexpr HRESULT WINCODEC_ERR_INSUFFICIENTBUFFER = platform_detail::hresult(0x88982F8C);
inline constexpr HRESULT WINCODEC_ERR_DUPLICATEMETADATAPRESENT = platform_detail::hresult(0x88982F8D);
inline constexpr HRESULT WINCODEC_ERR_PROPERTYUNEXPECTEDTYPE = platform_detail::hresult(0x88982F8E);
inline constexpr HRESULT WINCODEC_ERR_UNEXPECTEDSIZE = platform_detail::hresult(0x88982F8F);
inline constexpr HRESULT WINCODEC_ERR_INVALIDQUERYREQUEST = platform_detail::hresult(0x88982F90);
inline constexpr HRESULT WINCODEC_ERR_UNEXPECTEDMETADATATYPE = platform_detail::hresult(0x88982F91);
inline constexpr HRESULT WINCODEC_ERR_REQUESTONLYVALIDATMETADATAROOT = platform_detail::hresult(0x88982F92);
inline constexpr HRESULT WINCODEC_ERR_INVALIDQUERYCHARACTER = platform_detail::hresult(0x88982F93);
inline constexpr HRESULT WINCODEC_ERR_WIN32ERROR = platform_detail::hresult(0x88982F94);
inline constexpr HRESULT WINCODEC_ERR_INVALIDPROGRESSIVELEVEL = platform_detail::hresult(0x88982F95);

// Direct2D.
inline constexpr HRESULT D2DERR_UNSUPPORTED_PIXEL_FORMAT = WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT;
// Win32 error 122 (0x7A) under facility 7, so it lies outside the 0x8899 range that the codes
// after it share. A range test for Direct2D errors would miss it, as it would the pixel format
// alias.
inline constexpr HRESULT D2DERR_INSUFFICIENT_BUFFER = platform_detail::hresult(0x8007007A);
// The codes from here to the end of the group run without gaps from 0x0001 to 0x001D. The digits
// are hexadecimal, so 0x000F is followed by 0x0010, which is 16.
inline constexpr HRESULT D2DERR_WRONG_STATE = platform_detail::hresult(0x88990001);
inline constexpr HRESULT D2DERR_NOT_INITIALIZED = platform_detail::hresult(0x88990002);
inline constexpr HRESULT D2DERR_UNSUPPORTED_OPERATION = platform_detail::hresult(0x88990003);
inline constexpr HRESULT D2DERR_SCANNER_FAILED = platform_detail::hresult(0x88990004);
inline constexpr HRESULT D2DERR_SCREEN_ACCESS_DENIED = platform_detail::hresult(0x88990005);
inline constexpr HRESULT D2DERR_DISPLAY_STATE_INVALID = platform_detail::hresult(0x88990006);
inline constexpr HRESULT D2DERR_ZERO_VECTOR = platform_detail::hresult(0x88990007);
inline constexpr HRESULT D2DERR_INTERNAL_ERROR = platform_detail::hresult(0x88990008);
inline constexpr HRESULT D2DERR_DISPLAY_FORMAT_NOT_SUPPORTED = platform_detail::hresult(0x88990009);
inline constexpr HRESULT D2DERR_INVALID_CALL = platform_detail::hresult(0x8899000A);
inline constexpr HRESULT D2DERR_NO_HARDWARE_DEVICE = platform_detail::hresult(0x8899000B);
// Reports a lost rendering device rather than a faulty call. The usual response is to discard the
// render target and the resources created from it, build them again and redraw.
inline constexpr HRESULT D2DERR_RECREATE_TARGET = platform_detail::hresult(0x8899000C);
inline constexpr HRESULT D2DERR_TOO_MANY_SHADER_ELEMENTS = platform_detail::hresult(0x8899000D);
inline constexpr HRESULT D2DERR_SHADER_COMPILE_FAILED = platform_detail::hresult(0x8899000E);
inline constexpr HRESULT D2DERR_MAX_TEXTURE_SIZE_EXCEEDED = platform_detail::hresult(0x8899000F);
inline constexpr HRESULT D2DERR_UNSUPPORTED_VERSION = platform_detail::hresult(0x88990010);
inline constexpr HRESULT D2DERR_BAD_NUMBER = platform_detail::hresult(0x88990011);
inline constexpr HRESULT D2DERR_WRONG_FACTORY = platform_detail::hresult(0x88990012);
inline constexpr HRESULT D2DERR_LAYER_ALREADY_IN_USE = platform_detail::hresult(0x88990013);
inline constexpr HRESULT D2DERR_POP_CALL_DID_NOT_MATCH_PUSH = platform_detail::hresult(0x88990014);
inline constexpr HRESULT D2DERR_WRONG_RESOURCE_DOMAIN = platform_detail::hresult(0x88990015);
inline constexpr HRESULT D2DERR_PUSH_POP_UNBALANCED = platform_detail::hresult(0x88990016);
inline constexpr HRESULT D2DERR_RENDER_TARGET_HAS_LAYER_OR_CLIPRECT = platform_detail::hresult(0x88990017);
inline constexpr HRESULT D2DERR_INCOMPATIBLE_BRUSH_TYPES = platform_detail::hresult(0x88990018);
inline constexpr HRESULT D2DERR_WIN32_ERROR = platform_detail::hresult(0x88990019);
inline constexpr HRESULT D2DERR_TARGET_NOT_GDI_COMPATIBLE = platform_detail::hresult(0x8899001A);
inline constexpr HRESULT D2DERR_TEXT_EFFECT_IS_WRONG_TYPE = platform_detail::hresult(0x8899001B);
inline constexpr HRESULT D2DERR_TEXT_RENDERER_NOT_RELEASED = platform_detail::hresult(0x8899001C);
inline constexpr HRESULT D2DERR_EXCEEDS_MAX_BITMAP_SIZE = platform_detail::hresult(0x8899001D);

// DirectWrite.
inline constexpr HRESULT DWRITE_E_FILEFORMAT = platform_detail::hresult(0x88985000);
// DirectWrite shares the upper half 0x8898 with the imaging codes and is told apart only by low
// halves starting at 0x50 instead of 0x2F. Looking at the facility alone would confuse the two.
inline constexpr HRESULT DWRITE_E_UNEXPECTED = platform_detail::hresult(0x88985001);
inline constexpr HRESULT DWRITE_E_NOFONT = platform_detail::hresult(0x88985002);
// Separate from STG_E_FILENOTFOUND, so a missing font file reported with this code is not matched
// by a check for the storage error.
inline constexpr HRESULT DWRITE_E_FILENOTFOUND = platform_detail::hresult(0x88985003);
inline constexpr HRESULT DWRITE_E_FILEACCESS = platform_detail::hresult(0x88985004);
inline constexpr HRESULT DWRITE_E_FONTCOLLECTIONOBSOLETE = platform_detail::hresult(0x88985005);
inline constexpr HRESULT DWRITE_E_ALREADYREGISTERED = platform_detail::hresult(0x88985006);
