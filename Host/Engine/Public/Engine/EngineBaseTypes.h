/*
 * Numbers the view modes of a viewport and the kinds of tick UWorld::Tick takes.
 */
#pragma once

enum EViewModeIndex : int
{
	VMI_BrushWireframe = 0,
	VMI_Wireframe = 1,
	VMI_Unlit = 2,
	VMI_Lit = 3,
	VMI_Lit_DetailLighting = 4,
	VMI_LightingOnly = 5,
	VMI_LightComplexity = 6,
	VMI_ShaderComplexity = 8,
	/* Follows 8, so it is 9. */
	VMI_Max,
	VMI_Unknown = 255
};

enum ELevelTick
{
	LEVELTICK_TimeOnly = 0,
	LEVELTICK_ViewportsOnly = 1,
	LEVELTICK_All = 2,
	LEVELTICK_PauseTick = 3
};
