/*
 * Provides a floating-point linear colour and an 8-bit colour, with conversions between them. The
 * FLinearColor constructor decodes sRGB, while ReinterpretAsLinear only rescales the bytes, so the
 * two give different results for the same FColor.
 */
#pragma once

#include "Containers/UnrealString.h"
#include "HAL/Platform.h"

struct FColor;

/** A colour with linear, floating-point components. */
struct FLinearColor
{
	float R;
	float G;
	float B;
	float A;

	/* Alpha starts at 0 here, whereas the component constructor defaults it to 1. */
	FLinearColor()
		: R(0.0f)
		, G(0.0f)
		, B(0.0f)
		, A(0.0f)
	{
	}

	constexpr FLinearColor(float InR, float InG, float InB, float InA = 1.0f)
		: R(InR)
		, G(InG)
		, B(InB)
		, A(InA)
	{
	}

	/** Converts an sRGB-encoded colour to linear. */
	FLinearColor(const FColor& Color);

	/** Quantises to 8-bit sRGB: negative and NaN give 0, above 1 gives 255. */
	FColor ToFColorSRGB() const;

	FColor ToFColor(const bool bSRGB) const;

	bool operator==(const FLinearColor& Other) const
	{
		return R == Other.R && G == Other.G && B == Other.B && A == Other.A;
	}

	bool Equals(const FLinearColor& Other, float Tolerance = 1.e-4f) const;

	FLinearColor operator*(float Scalar) const
	{
		/* Scales alpha as well: white times 0.5 has alpha 0.5. CopyWithNewOpacity changes alpha
		   alone. */
		return FLinearColor(R * Scalar, G * Scalar, B * Scalar, A * Scalar);
	}

	FLinearColor CopyWithNewOpacity(float NewOpacity) const
	{
		return FLinearColor(R, G, B, NewOpacity);
	}

	FString ToString() const;

	static const FLinearColor White;
	static const FLinearColor Gray;
	static const FLinearColor Black;
	static const FLinearColor Transparent;
	static const FLinearColor Red;
	static const FLinearColor Green;
	static const FLinearColor Blue;
	static const FLinearColor Yellow;
};

/** An 8-bit colour, laid out B, G, R, A as in the engine. */
struct FColor
{
	/* The declaration order sets the byte order in memory; the constructor still takes R, G, B, A. */
	uint8 B;
	uint8 G;
	uint8 R;
	uint8 A;

	FColor()
		: B(0)
		, G(0)
		, R(0)
		, A(0)
	{
	}

	constexpr FColor(uint8 InR, uint8 InG, uint8 InB, uint8 InA = 255)
		: B(InB)
		, G(InG)
		, R(InR)
		, A(InA)
	{
	}

	bool operator==(const FColor& Other) const
	{
		return R == Other.R && G == Other.G && B == Other.B && A == Other.A;
	}

	FLinearColor ReinterpretAsLinear() const
	{
		/* No sRGB decoding: a byte of 128 becomes about 0.502. */
		return FLinearColor(R / 255.0f, G / 255.0f, B / 255.0f, A / 255.0f);
	}

	FString ToString() const;

	static const FColor White;
	static const FColor Black;
};
