/*
 * Builds emitters from layout text, runs the scene and judges them by their particle count or by
 * the quads that a Canvas draws. The layout goes into the shared LayoutLibrary, which the fixture
 * reloads at the end so that it does not reach other tests.
 */
#include "engine/animation/ParticleEmitter.h"

#include "engine/draw/Canvas.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/layout/Layouts.h"
#include "tests/support/engine/SceneTest.h"

namespace {

class ParticleEmitterTest : public SceneTest {
protected:
    ~ParticleEmitterTest() override { LayoutLibrary::Instance().Reload(); }

    Ref<ParticleEmitter> Build(std::string_view xml) {
        LayoutLibrary::Instance().Add("Sparks.xml", xml);
        return Layouts::Instantiate<ParticleEmitter>("Sparks", m_hScene.Root());
    }

    std::vector<Canvas::Quad> Quads() {
        Canvas canvas;
        canvas.DrawScene();
        return canvas.Quads();
    }
};

TEST_F(ParticleEmitterTest, ABurstTakesTheSizeSetAfterBuildingAndRemovesItself) {
    const auto emitter = Build(R"(<particles burst="5" life=".5" remove="true"/>)");
    emitter->SetStartSize(40);
    RunFrames(1);
    ASSERT_EQ(Quads().size(), 5u);
    // A quad of size 40 about the origin has its far corner at half the size.
    EXPECT_EQ(Quads()[0][2].position, Vec2(20, 20));
    // Outlasts the life of .5, after which remove="true" destroys the emitter and empties the Ref.
    RunSeconds(0.6f);
    EXPECT_FALSE(emitter);
}

TEST_F(ParticleEmitterTest, ALoopKeepsItsRateAndRewindsWithItsChildren) {
    const auto emitter =
        Build(R"(<particles rate="20" loop="true" duration=".3"><particles burst="3" life="9"/></particles>)");
    RunSeconds(3);
    EXPECT_NEAR(emitter->ParticleCount(), 20, 1);

    emitter->Rewind();
    // A rewound emitter stays empty until Play.
    RunFrames(5);
    EXPECT_TRUE(Quads().empty());
    emitter->Play();
    RunFrames(1);
    // These are the child's burst; in one frame the parent's rate of 20 a second has not yet given
    // a particle.
    EXPECT_EQ(Quads().size(), 3u);
}

TEST_F(ParticleEmitterTest, ShardsMakeUpThePictureAndThenFlyApart) {
    Build(R"(<particles sprite="Icon_Gold" shatter="2 2" area="80 40" speed="100"/>)");
    RunFrames(1);
    ASSERT_EQ(Quads().size(), 4u);
    // The 80 by 40 area is cut into four shards of 40 by 20, so the last begins at the centre,
    // halfway through the picture.
    EXPECT_EQ(Quads()[0][0].position, Vec2(-40, -20));
    EXPECT_EQ(Quads()[3][0].position, Vec2(0, 0));
    EXPECT_EQ(Quads()[3][0].uv, Vec2(0.5, 0.5));
    RunSeconds(0.5f);
    EXPECT_GT(Quads()[3][0].position.x, 10);
}

}  // namespace
