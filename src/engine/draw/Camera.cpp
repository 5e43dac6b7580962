/*
 * Keeps a list of all living cameras, by which a layer finds its own, and turns zoom and node
 * position into the view transform.
 */
#include "engine/draw/Camera.h"

#include "engine/draw/Screen.h"

namespace {

std::vector<Camera*> cameras;

float RestingSize() {
    return Screen::Size().y / 2 / kWorldUnit;
}

}  // namespace

Camera::Camera(int layer) : m_nLayer(layer) {
    cameras.push_back(this);
}

Camera::~Camera() {
    std::erase(cameras, this);
}

Ref<Camera> Camera::Of(int layer) {
    Camera* found = nullptr;
    for (Camera* camera : cameras) {
        // The first match is only a fallback: each later one that is switched on replaces it, so
        // the last active camera wins.
        if (camera->m_nLayer == layer && (!found || camera->IsActiveAndEnabled())) found = camera;
    }
    return found;
}

void Camera::SetZoom(float zoom) {
    if (zoom > 0 && std::isfinite(zoom)) m_fZoom = zoom;
}

float Camera::OrthographicSize() const {
    return RestingSize() / m_fZoom;
}

void Camera::SetOrthographicSize(float size) {
    if (size > 0) SetZoom(RestingSize() / size);
}

Affine Camera::View() const {
    return Affine::From(-GetNode().WorldPosition() * m_fZoom, 0, {m_fZoom, m_fZoom});
}
