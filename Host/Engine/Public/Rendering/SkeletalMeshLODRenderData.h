#pragma once

#include "HAL/Platform.h"

/** The rendering resources of one LOD of a skeletal mesh. */
class FSkeletalMeshLODRenderData
{
public:
	uint32 GetNumVertices() const
	{
		return HostNumVertices;
	}

	int32 GetTotalFaces() const
	{
		return HostTotalFaces;
	}

	/** Stand-in only: the counts the vertex buffers and sections would give. */
	uint32 HostNumVertices = 0;
	int32 HostTotalFaces = 0;
};
