#pragma once

#include "Containers/IndirectArray.h"
#include "Rendering/SkeletalMeshLODRenderData.h"

/** The rendering resources of a skeletal mesh, one entry per LOD. */
class FSkeletalMeshRenderData
{
public:
	TIndirectArray<FSkeletalMeshLODRenderData> LODRenderData;
};
