// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded into a program under callgrind: ends it as soon as its first frame
// has gone to the X server, so that the count holds start-up and nothing after.
// A Qt program sends its frame as an image (put or copied) and then flushes;
// an Xlib program draws after its first Expose event and sends its requests
// at once. FIRST_FRAME_EXIT=xlib picks the latter.
#include <dlfcn.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

// From MIT-SHM's header, which a Qt build needs not have.
using xcb_shm_seg_t = uint32_t;

bool imageSent = false;
bool exposed = false;

// The real function; a library that Qt's platform plugin loaded privately
// (MIT-SHM's) is not in the global scope and is asked by name.
template<typename Function> Function *next(Function *, const char *name, const char *library = nullptr)
{
    void *found = dlsym(RTLD_NEXT, name);
    if (!found && library)
        found = dlsym(dlopen(library, RTLD_LAZY | RTLD_NOLOAD), name);
    return reinterpret_cast<Function *>(found);
}

bool XlibMode()
{
    const char *mode = std::getenv("FIRST_FRAME_EXIT");
    return mode && std::strcmp(mode, "xlib") == 0;
}

xcb_generic_event_t *NotingExpose(xcb_generic_event_t *event)
{
    if (event && (event->response_type & 0x7f) == XCB_EXPOSE)
        exposed = true;
    return event;
}

} // namespace

extern "C" {

#define FORWARD_IMAGE_REQUEST(name, library, params, args)                                                             \
    xcb_void_cookie_t name params                                                                                      \
    {                                                                                                                  \
        static const auto real = next(&name, #name, library);                                                          \
        imageSent = true;                                                                                              \
        return real args;                                                                                              \
    }

FORWARD_IMAGE_REQUEST(xcb_put_image, nullptr,
    (xcb_connection_t * c, uint8_t format, xcb_drawable_t drawable, xcb_gcontext_t gc, uint16_t width, uint16_t height,
        int16_t dst_x, int16_t dst_y, uint8_t left_pad, uint8_t depth, uint32_t data_len, const uint8_t *data),
    (c, format, drawable, gc, width, height, dst_x, dst_y, left_pad, depth, data_len, data))
FORWARD_IMAGE_REQUEST(xcb_copy_area, nullptr,
    (xcb_connection_t * c, xcb_drawable_t src, xcb_drawable_t dst, xcb_gcontext_t gc, int16_t sx, int16_t sy,
        int16_t dx, int16_t dy, uint16_t w, uint16_t h),
    (c, src, dst, gc, sx, sy, dx, dy, w, h))
FORWARD_IMAGE_REQUEST(xcb_shm_put_image, "libxcb-shm.so.0",
    (xcb_connection_t * c, xcb_drawable_t drawable, xcb_gcontext_t gc, uint16_t total_width, uint16_t total_height,
        uint16_t src_x, uint16_t src_y, uint16_t src_width, uint16_t src_height, int16_t dst_x, int16_t dst_y,
        uint8_t depth, uint8_t format, uint8_t send_event, xcb_shm_seg_t shmseg, uint32_t offset),
    (c, drawable, gc, total_width, total_height, src_x, src_y, src_width, src_height, dst_x, dst_y, depth, format,
        send_event, shmseg, offset))

int xcb_flush(xcb_connection_t *c)
{
    static const auto real = next(&xcb_flush, "xcb_flush");
    const int result = real(c);
    if (imageSent && !XlibMode())
        _exit(0);
    return result;
}

xcb_generic_event_t *xcb_wait_for_event(xcb_connection_t *c)
{
    static const auto real = next(&xcb_wait_for_event, "xcb_wait_for_event");
    return NotingExpose(real(c));
}

xcb_generic_event_t *xcb_poll_for_event(xcb_connection_t *c)
{
    static const auto real = next(&xcb_poll_for_event, "xcb_poll_for_event");
    return NotingExpose(real(c));
}

int xcb_writev(xcb_connection_t *c, struct iovec *vector, int count, uint64_t requests)
{
    static const auto real = next(&xcb_writev, "xcb_writev");
    const int result = real(c, vector, count, requests);
    if (exposed && XlibMode())
        _exit(0);
    return result;
}

} // extern "C"
