#pragma once

#include "engine/draw/Layer.h"
#include "engine/scene/Component.h"

/// Looks at one layer from where its node stands; while it is hidden or disabled the layer is neither drawn nor
/// touched.
///
/// A layer needs no camera: without one it is seen from the origin at full size.
class Camera : public Component {
public:
    explicit Camera(int layer = Layer::Normal);
    ~Camera() override;

    /// The layer's camera, if it has one; of several, one that is switched on.
    static Ref<Camera> Of(int layer);

    int ShownLayer() const { return m_nLayer; }
    void SetShownLayer(int layer) { m_nLayer = layer; }

    /// 2 shows everything twice as large.
    float Zoom() const { return m_fZoom; }
    void SetZoom(float zoom);
    /// The zoom told as half the height in view, in world units: 1.779 on an ordinary screen at rest.
    float OrthographicSize() const;
    void SetOrthographicSize(float size);

    /// From the world to the screen.
    Affine View() const;
    Vec2 WorldToScreen(Vec2 point) const { return View().Apply(point); }
    Vec2 ScreenToWorld(Vec2 point) const { return View().Inverse().Apply(point); }

private:
    int m_nLayer;
    float m_fZoom = 1;
};
