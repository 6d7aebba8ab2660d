#pragma once
// DigitsImage: a UI graphic that writes a whole number with the digit sprites, as high as its
// rect and centred in it, tinted by its colour. Without digits it draws nothing.

#include <array>
#include <memory>

#include "coloring/numbers/DigitSprites.h"
#include "engine/ui/Graphic.h"

namespace Tintora::Coloring {

class DigitsImage : public Engine::UI::Graphic {
public:
    static constexpr size_t MaxDigits = 4;

    void SetDigits(std::shared_ptr<const DigitSprites> digits);
    const std::shared_ptr<const DigitSprites>& Digits() const { return _digits; }
    // Negative numbers and numbers of more than MaxDigits digits draw nothing.
    void SetNumber(int number);
    int Number() const { return _number; }

protected:
    void FillMesh(Engine::UI::GraphicMesh& mesh) override;

private:
    std::shared_ptr<const DigitSprites> _digits;
    int _number = -1;
};

}  // namespace Tintora::Coloring
