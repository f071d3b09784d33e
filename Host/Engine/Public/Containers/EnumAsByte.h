/*
 * Narrows an enum to one byte on construction and casts it back for enum reads and comparisons.
 */
#pragma once

#include <cstdint>

/** An old-style enumeration stored in one byte. */
template<class InEnumType>
class TEnumAsByte
{
public:
	typedef InEnumType EnumType;

	TEnumAsByte() = default;

	/* Values above 255 lose their high bits: 256 is stored as 0. */
	TEnumAsByte(EnumType InValue)
		: Value(static_cast<uint8_t>(InValue))
	{
	}

	bool operator==(EnumType InValue) const
	{
		return static_cast<EnumType>(Value) == InValue;
	}

	bool operator==(TEnumAsByte InValue) const
	{
		return Value == InValue.Value;
	}

	operator EnumType() const
	{
		return static_cast<EnumType>(Value);
	}

	EnumType GetValue() const
	{
		return static_cast<EnumType>(Value);
	}

private:
	uint8_t Value = 0;
};
