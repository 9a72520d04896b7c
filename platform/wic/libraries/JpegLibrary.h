// libjpeg as the JPEG writer and reader use it: with the platform's own INT32, and an error
// manager that jumps back to the caller instead of exiting.
#pragma once

#include <cstdio>

// INT32 is the platform's own type; XMD_H keeps jmorecfg.h from declaring another.
#define XMD_H
#include <jpeglib.h>

#include <csetjmp>

namespace StandIn::Wic {

// libjpeg's error_exit must not return: it long-jumps to `jump`, set by the one function that
// holds the setjmp and whose locals have no destructors. Messages are dropped; the caller reports
// a failure code.
struct JpegErrorExit {
    jpeg_error_mgr manager; // first, so libjpeg's pointer to it is a pointer to this
    std::jmp_buf jump;
};

// Jumps back as a libjpeg error does, also for failures our own callbacks find.
[[noreturn]] inline void JumpBack(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegErrorExit*>(info->err)->jump, 1);
}

// The error manager, set up for a compress or decompress struct's err.
inline jpeg_error_mgr* UseErrorExit(JpegErrorExit& error)
{
    jpeg_error_mgr* manager = jpeg_std_error(&error.manager);
    manager->error_exit = JumpBack;
    manager->output_message = [](j_common_ptr) {};
    return manager;
}

} // namespace StandIn::Wic
