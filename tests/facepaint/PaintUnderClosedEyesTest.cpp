// What is painted on the face reaches right up to the eyes and lies on the closed lids: a blink
// shows the paint, never a bare patch of skin around the eye.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "engine/render/SceneRenderer.h"
#include "engine/resources/Resources.h"
#include "platform/paint/PaintSurface.h"
#include "salons/facepaint/FacePaintSalonController.h"
#include "salons/spa/SpaSalonController.h"
#include "tests/support/Harness.h"

namespace pelmora {
namespace {

// On the left eye's lid, above the lashes of the closed eye, in face-canvas pixels (top-down).
constexpr int lidX = 182;
constexpr int lidY = 252;
// The close-up shows the 512-pixel canvas 900 pixels wide, its top-left corner at (90, 280).
constexpr float closeUpScale = 900.0f / 512.0f;

std::array<double, 3> MeanAround(const Texture& picture, int x, int y, int radius) {
    std::array<double, 3> sum{};
    int count = 0;
    for (int row = y - radius; row <= y + radius; ++row) {
        for (int column = x - radius; column <= x + radius; ++column) {
            const std::size_t offset =
                (static_cast<std::size_t>(row) * static_cast<std::size_t>(picture.Width()) + static_cast<std::size_t>(column)) * 4;
            for (std::size_t channel = 0; channel < 3; ++channel) sum[channel] += picture.Pixels()[offset + channel];
            ++count;
        }
    }
    for (double& channel : sum) channel /= count;
    return sum;
}

// The salon's painted layer over the whole face, its left eye pictures and its blink switch.
struct Face {
    PaintSurface* paintLayer = nullptr;
    SceneObject* eyeOpen = nullptr;
    SceneObject* eyeClosed = nullptr;
    bool* canBlink = nullptr;
};

struct SalonCase {
    const char* scene;
    const char* paint;
    std::function<Face(Harness&)> face;
};

TEST(PaintUnderClosedEyesTest, AClosedEyeShowsThePaintOnItsLid) {
    const SalonCase cases[] = {
        {"FacePaintSalon", "Items/AnimalFaces/animal_4",
         [](Harness& harness) {
             SceneObject* object = harness.Find(FacePaintSalonController::objectName);
             auto* salon = object ? object->GetComponent<FacePaintSalonController>() : nullptr;
             if (!salon) return Face{};
             return Face{salon->FaceSurface(), salon->eyeOpenLeft, salon->eyeClosedLeft, &salon->canBlink};
         }},
        {"SpaSalon", "Spa/clay_mask",
         [](Harness&) {
             SpaSalonController* spa = SpaSalonController::OnMainCamera();
             if (!spa || !spa->soapTarget) return Face{};
             return Face{spa->soapTarget->GetComponent<PaintSurface>(), spa->eyeOpenLeft, spa->eyeClosedLeft, &spa->canBlink};
         }},
    };
    for (const SalonCase& salon : cases) {
        SCOPED_TRACE(salon.scene);
        Harness harness;
        ASSERT_TRUE(harness.LoadScene(salon.scene));
        harness.StepFrames(2);
        const std::shared_ptr<Texture> paint = Resources::LoadTexture(salon.paint);
        ASSERT_TRUE(paint);
        const Face face = salon.face(harness);
        ASSERT_TRUE(face.paintLayer && face.eyeOpen && face.eyeClosed && face.canBlink);
        *face.canBlink = false;
        face.paintLayer->SetDrawingTexture(paint);
        face.eyeOpen->SetActive(false);
        face.eyeClosed->SetActive(true);
        harness.StepFrames(1);
        const std::shared_ptr<Texture> frame = harness.Renderer().CaptureNow(harness.GetEngine());
        ASSERT_TRUE(frame);

        // Textures and frames keep their rows bottom-up.
        const std::size_t lid = (static_cast<std::size_t>(511 - lidY) * 512 + lidX) * 4;
        EXPECT_GT(paint->Pixels()[lid + 3], 200) << "the paint leaves the lid bare";
        const std::array<double, 3> painted = MeanAround(*paint, lidX, 511 - lidY, 3);
        const int screenX = static_cast<int>(std::lround(90.0f + static_cast<float>(lidX) * closeUpScale));
        const int screenY = 1919 - static_cast<int>(std::lround(280.0f + static_cast<float>(lidY) * closeUpScale));
        const std::array<double, 3> shown = MeanAround(*frame, screenX, screenY, 5);
        for (std::size_t channel = 0; channel < 3; ++channel) {
            EXPECT_NEAR(shown[channel], painted[channel], 40.0) << "channel " << channel;
        }
    }
}

}  // namespace
}  // namespace pelmora
