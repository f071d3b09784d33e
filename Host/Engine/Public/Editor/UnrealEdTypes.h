/*
 * Names the directions an editor viewport can look along; the side names are aliases of the
 * axis-pair values.
 */
#pragma once

/** The kind of view an editor viewport shows. */
enum ELevelViewportType : int
{
	LVT_OrthoXY = 0,
	LVT_OrthoXZ = 1,
	LVT_OrthoYZ = 2,
	LVT_Perspective = 3,
	LVT_OrthoFreelook = 4,
	LVT_OrthoNegativeXY = 5,
	LVT_OrthoNegativeXZ = 6,
	LVT_OrthoNegativeYZ = 7,
	/* Same value as LVT_OrthoXY, so one switch cannot list both. */
	LVT_OrthoTop = LVT_OrthoXY,
	LVT_OrthoLeft = LVT_OrthoXZ,
	LVT_OrthoFront = LVT_OrthoNegativeYZ,
	LVT_OrthoBack = LVT_OrthoYZ,
	LVT_OrthoBottom = LVT_OrthoNegativeXY,
	LVT_OrthoRight = LVT_OrthoNegativeXZ,
	LVT_MAX = 8,
	LVT_None = 255
};
