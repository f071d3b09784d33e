#pragma once

#include "Components/SkinnedMeshComponent.h"

class UAnimationAsset;

/** Renders a skeletal mesh and plays a single animation on it. */
class USkeletalMeshComponent : public USkinnedMeshComponent
{
	HOST_DECLARE_CLASS(USkeletalMeshComponent, USkinnedMeshComponent)

public:
	virtual void SetSkeletalMesh(USkeletalMesh* NewMesh, bool bReinitPose = true) override;

	USkeletalMesh* GetSkeletalMeshAsset() const;

	/** Switches to single-animation mode with this animation and plays it. */
	void PlayAnimation(UAnimationAsset* NewAnimToPlay, bool bLooping);

	void Play(bool bLooping);

	void Stop();

	/** Whether the single animation is playing; never without a mesh and an animation. */
	bool IsPlaying() const;

	bool IsLooping() const
	{
		return bLooping;
	}

	/** Stand-in only: the animation set by PlayAnimation, or null. */
	UAnimationAsset* HostGetAnimation() const
	{
		return Animation;
	}

	/** Stand-in only: how often SetSkeletalMesh re-initialised the pose. */
	int32 HostGetPoseReinitCount() const
	{
		return PoseReinitCount;
	}

private:
	UAnimationAsset* Animation = nullptr;
	bool bPlaying = false;
	bool bLooping = false;
	int32 PoseReinitCount = 0;
};
