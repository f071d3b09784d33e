#pragma once

/** What a paint pass hands down to each widget; the stand-in carries nothing in it. */
class FPaintArgs
{
public:
	FPaintArgs() = default;
};
