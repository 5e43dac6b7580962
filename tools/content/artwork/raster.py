"""SVG to PNG through librsvg, called in this process: starting rsvg-convert costs more than drawing an icon."""

import ctypes
import functools
import math
import os

_ROOT = (
    '<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="{view}" '
    'preserveAspectRatio="none" font-family="Comfortaa" font-weight="700" stroke-width="3" '
    'stroke-linejoin="round" stroke-linecap="round">{body}</svg>'
)
_ARGB32 = 0
# An unsized drawing is looked for within this distance of its origin.
_REACH = 400


class _Rectangle(ctypes.Structure):
    _fields_ = [(name, ctypes.c_double) for name in ("x", "y", "width", "height")]


@functools.cache
def _libraries():
    rsvg, cairo = ctypes.CDLL("librsvg-2.so.2"), ctypes.CDLL("libcairo.so.2")
    for maker in (
        rsvg.rsvg_handle_new_from_data,
        cairo.cairo_image_surface_create,
        cairo.cairo_image_surface_get_data,
        cairo.cairo_create,
    ):
        # ctypes turns a plain c_void_p result into an int, which it would later pass as 32 bits.
        maker.restype = ctypes.POINTER(ctypes.c_char)
    return rsvg, cairo, ctypes.CDLL("libgobject-2.0.so.0")


def _render(body, box, width, height):
    """A new Cairo surface of `width` by `height` pixels that shows the `box` of `body`."""
    rsvg, cairo, gobject = _libraries()
    markup = _ROOT.format(width=width, height=height, view=" ".join(map(str, box)), body=body).encode()
    handle = rsvg.rsvg_handle_new_from_data(markup, ctypes.c_size_t(len(markup)), None)
    if not handle:
        raise ValueError("not valid SVG")
    surface = cairo.cairo_image_surface_create(_ARGB32, width, height)
    context = cairo.cairo_create(surface)
    drawn = rsvg.rsvg_handle_render_document(handle, context, ctypes.byref(_Rectangle(0, 0, width, height)), None)
    cairo.cairo_destroy(context)
    gobject.g_object_unref(handle)
    if not drawn:
        raise ValueError("cannot be drawn")
    cairo.cairo_surface_flush(surface)
    return surface


def inked_box(body):
    """The box around all that `body` draws, with a clear unit on each side."""
    cairo = _libraries()[1]
    side = 2 * _REACH
    surface = _render(body, (-_REACH, -_REACH, side, side), side, side)
    alpha = ctypes.string_at(cairo.cairo_image_surface_get_data(surface), side * side * 4)[3::4]
    cairo.cairo_surface_destroy(surface)
    clear = bytes(side)
    rows = {y: row for y in range(side) if (row := alpha[y * side : (y + 1) * side]) != clear}
    if not rows:
        return (-1, -1, 2, 2)
    left = min(side - len(row.lstrip(b"\0")) for row in rows.values()) - 1
    right = max(len(row.rstrip(b"\0")) for row in rows.values()) + 1
    top, bottom = min(rows) - 1, max(rows) + 2
    return (left - _REACH, top - _REACH, right - left, bottom - top)


def write_png(body, box, pixels_per_unit, path):
    cairo = _libraries()[1]
    width, height = (max(1, math.ceil(side * pixels_per_unit - 1e-6)) for side in box[2:])
    surface = _render(body, box, width, height)
    failed = cairo.cairo_surface_write_to_png(surface, os.fsencode(path))
    cairo.cairo_surface_destroy(surface)
    if failed:
        raise ValueError(f"cannot write {path}")
