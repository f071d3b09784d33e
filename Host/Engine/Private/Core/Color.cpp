/*
 * Converts colours between linear floats and 8-bit channels, with or without the sRGB curve, and
 * defines the shared colour constants. Alpha is scaled linearly in both directions, whichever path
 * the other channels take.
 */
#include "Math/Color.h"

#include <cmath>

namespace
{
	uint8 QuantizeSRGB(float Linear)
	{
		// Written as a negated comparison so that NaN also ends here; it must not reach the cast
		// to uint8.
		if (!(Linear > 0.0f))
		{
			return 0;
		}
		if (Linear >= 1.0f)
		{
			return 255;
		}
		// The sRGB curve is a straight line near black and a power above it. Linear 0.5 encodes to
		// about 0.735, which rounds to 188, where QuantizeLinear gives 128.
		const float Encoded = Linear <= 0.0031308f ? Linear * 12.92f : 1.055f * std::pow(Linear, 1.0f / 2.4f) - 0.055f;
		return static_cast<uint8>(std::floor(Encoded * 255.0f + 0.5f));
	}

	uint8 QuantizeLinear(float Value)
	{
		if (!(Value > 0.0f))
		{
			return 0;
		}
		if (Value >= 1.0f)
		{
			return 255;
		}
		return static_cast<uint8>(std::floor(Value * 255.0f + 0.5f));
	}

	// Inverse of the curve in QuantizeSRGB: 188 decodes to about 0.503, so a round trip through 8
	// bits is close but not exact.
	float DecodeSRGB(uint8 Encoded)
	{
		const float C = Encoded / 255.0f;
		return C <= 0.04045f ? C / 12.92f : std::pow((C + 0.055f) / 1.055f, 2.4f);
	}
}

const FLinearColor FLinearColor::White(1.0f, 1.0f, 1.0f);
const FLinearColor FLinearColor::Gray(0.5f, 0.5f, 0.5f);
const FLinearColor FLinearColor::Black(0.0f, 0.0f, 0.0f);
const FLinearColor FLinearColor::Transparent(0.0f, 0.0f, 0.0f, 0.0f);
const FLinearColor FLinearColor::Red(1.0f, 0.0f, 0.0f);
const FLinearColor FLinearColor::Green(0.0f, 1.0f, 0.0f);
const FLinearColor FLinearColor::Blue(0.0f, 0.0f, 1.0f);
const FLinearColor FLinearColor::Yellow(1.0f, 1.0f, 0.0f);

const FColor FColor::White(255, 255, 255);
const FColor FColor::Black(0, 0, 0);

FLinearColor::FLinearColor(const FColor& Color)
	: R(DecodeSRGB(Color.R))
	, G(DecodeSRGB(Color.G))
	, B(DecodeSRGB(Color.B))
	, A(Color.A / 255.0f)
{
}

FColor FLinearColor::ToFColorSRGB() const
{
	return FColor(QuantizeSRGB(R), QuantizeSRGB(G), QuantizeSRGB(B), QuantizeLinear(A));
}

FColor FLinearColor::ToFColor(const bool bSRGB) const
{
	if (bSRGB)
	{
		return ToFColorSRGB();
	}
	return FColor(QuantizeLinear(R), QuantizeLinear(G), QuantizeLinear(B), QuantizeLinear(A));
}

// The tolerance applies to each channel separately and is inclusive; a NaN channel makes the
// result false.
bool FLinearColor::Equals(const FLinearColor& Other, float Tolerance) const
{
	return std::abs(R - Other.R) <= Tolerance && std::abs(G - Other.G) <= Tolerance && std::abs(B - Other.B) <= Tolerance
		&& std::abs(A - Other.A) <= Tolerance;
}

FString FLinearColor::ToString() const
{
	return FString::Printf(TEXT("(R=%f,G=%f,B=%f,A=%f)"), R, G, B, A);
}

FString FColor::ToString() const
{
	return FString::Printf(TEXT("(R=%i,G=%i,B=%i,A=%i)"), R, G, B, A);
}
